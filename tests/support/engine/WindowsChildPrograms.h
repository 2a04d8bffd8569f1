#pragma once

// Windows only: the programs a test starts on their own, kept from outliving it or flooding its
// output.
#ifdef _WIN32

#include <QDeadlineTimer>
#include <QtGlobal>

#include <windows.h>
#undef MessageBox // the window tests' own MessageBox, not the system's macro

// The programs a test starts, and theirs, belong to a job of the test's own: a program left waiting
// on a question is ended by its id when the test says so, or with the test.
class ChildPrograms
{
public:
    ChildPrograms() : m_job(CreateJobObjectW(nullptr, nullptr))
    {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!m_job ||
            !SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
            !AssignProcessToJobObject(m_job, GetCurrentProcess()))
            qFatal("the test's job: error %lu", GetLastError());
    }
    ChildPrograms(const ChildPrograms &) = delete;
    ChildPrograms &operator=(const ChildPrograms &) = delete;

    // Gives the others `milliseconds` to end on their own, then ends them.
    void endAll(int milliseconds) const
    {
        const QDeadlineTimer deadline(milliseconds);
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        while (QueryInformationJobObject(m_job, JobObjectBasicAccountingInformation, &accounting,
                                         sizeof accounting, nullptr) &&
               accounting.ActiveProcesses > 1 && !deadline.hasExpired())
            Sleep(20);
        constexpr DWORD Room = 64;
        alignas(JOBOBJECT_BASIC_PROCESS_ID_LIST) char
            buffer[sizeof(JOBOBJECT_BASIC_PROCESS_ID_LIST) + Room * sizeof(ULONG_PTR)] = {};
        auto *list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST *>(buffer);
        list->NumberOfAssignedProcesses = Room;
        if (!QueryInformationJobObject(m_job, JobObjectBasicProcessIdList, list, sizeof buffer, nullptr))
            return;
        const ULONG_PTR *ids = list->ProcessIdList;
        for (DWORD i = 0; i < list->NumberOfProcessIdsInList; ++i) {
            if (DWORD(ids[i]) == GetCurrentProcessId())
                continue;
            if (const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(ids[i]))) {
                TerminateProcess(process, 1);
                CloseHandle(process);
            }
        }
    }

private:
    HANDLE m_job;
};

// The standard output and error that programs started meanwhile get are the null device, for as
// long as it lives: what a program prints, once or for ever, goes nowhere. The test's own log keeps
// its stream.
class ChildOutputDiscarded
{
public:
    ChildOutputDiscarded()
        : m_output(GetStdHandle(STD_OUTPUT_HANDLE)), m_error(GetStdHandle(STD_ERROR_HANDLE)),
          m_null(CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr))
    {
        if (m_null == INVALID_HANDLE_VALUE || !SetStdHandle(STD_OUTPUT_HANDLE, m_null) ||
            !SetStdHandle(STD_ERROR_HANDLE, m_null))
            qFatal("the null device as standard output: error %lu", GetLastError());
    }
    ~ChildOutputDiscarded()
    {
        SetStdHandle(STD_OUTPUT_HANDLE, m_output);
        SetStdHandle(STD_ERROR_HANDLE, m_error);
        CloseHandle(m_null);
    }
    ChildOutputDiscarded(const ChildOutputDiscarded &) = delete;
    ChildOutputDiscarded &operator=(const ChildOutputDiscarded &) = delete;

private:
    HANDLE m_output, m_error, m_null;
};

#endif
