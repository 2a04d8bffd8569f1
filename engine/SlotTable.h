/*
 * Wraps an array so that both forms of indexing pass one bounds check before a slot is touched.
 */
#pragma once

#include "RuntimeError.h"

#include <array>

// A fixed table of slots 0 to 100; any other index raises IndexError.
template <typename T> class SlotTable
{
public:
    static constexpr int LastSlot = 100;

    T &operator[](int index)
    {
        check(index);
        return m_slots[index];
    }
    const T &operator[](int index) const
    {
        check(index);
        return m_slots[index];
    }

    void clear() { m_slots.fill(T{}); }

private:
    static void check(int index)
    {
        if (index < 0 || index > LastSlot)
            throw IndexError();
    }
    // The + 1 makes index 100 itself valid, 101 slots in all.
    std::array<T, LastSlot + 1> m_slots{};
};
