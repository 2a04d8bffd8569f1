#pragma once

// How a finished test is graded. The engine grades by it and talmir-report checks a logged run's
// totals by it, so that both agree to the last bit.
namespace GradeRule {

// The division comes first and nothing is rounded: 29 of 50 is 57.99999999999999, below 58. A test
// without questions would divide by zero; it counts as 0 percent.
inline double percentOf(double correct, double questions)
{
    return questions != 0 ? correct / questions * 100 : 0.0;
}

// The grade 2 to 5 that `percent` earns by the thresholds for 3, 4 and 5, or 0 when no band holds
// (a threshold that is not a number). The bands in this order, the last that holds wins; with
// thresholds out of order more than one may hold.
inline int gradeOf(double percent, double threshold3, double threshold4, double threshold5)
{
    int grade = 0;
    if (threshold3 <= percent && percent < threshold4)
        grade = 3;
    if (threshold4 <= percent && percent <= threshold5)
        grade = 4;
    if (percent > threshold5)
        grade = 5;
    if (percent < threshold3)
        grade = 2;
    return grade;
}

} // namespace GradeRule
