#pragma once

#include <QThreadPool>

#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <utility>

// Pieces of work done on threads of their own, a few at a time, whose results are taken in one by
// one in the order the pieces were given, so that what is taken in equals what one pass in that
// order gives. Each piece's payload (the bytes it reads) stays here until its result is taken in,
// and is let go of on the thread that gives the work: a block read into again once no piece holds
// it is only ever looked at on that thread. How talmir-report reads its logs and the lab tab the
// news of its folder.
template <typename Payload, typename Result> class InOrderWork
{
public:
    using TakeIn = std::function<void(Payload &payload, Result &&result)>;

    // `inFlight`: how many pieces may wait to be taken in; one more is then taken in first.
    InOrderWork(std::size_t inFlight, TakeIn takeIn) : m_inFlight(inFlight), m_takeIn(std::move(takeIn))
    {
        // Threads of this work's own, made once for all its pieces: a pool shared with others might
        // be busy waiting for this very work.
        m_threads.setMaxThreadCount(static_cast<int>(inFlight));
    }
    InOrderWork(const InOrderWork &) = delete;
    InOrderWork &operator=(const InOrderWork &) = delete;
    ~InOrderWork() { finish(); }

    // `work(const Payload &)` gives the piece's result, on a thread of its own, or on this thread
    // when its turn to be taken in comes if it is `small` (a thread costs more than it saves).
    template <typename Work> void add(Payload payload, Work work, bool small = false)
    {
        Piece &piece = m_pending.emplace_back(Piece{std::move(payload), {}, {}});
        // A deque keeps its elements where they are as pieces come and go at its ends.
        auto task = std::make_shared<std::packaged_task<Result()>>(
            [&payload = std::as_const(piece.payload), work = std::move(work)] { return work(payload); });
        piece.result = task->get_future();
        if (small)
            piece.run = [task] { (*task)(); };
        else
            m_threads.start([task] { (*task)(); });
        if (m_pending.size() > m_inFlight)
            takeInFirst();
    }

    // Takes in every result still to come.
    void finish()
    {
        while (!m_pending.empty())
            takeInFirst();
    }

private:
    struct Piece
    {
        Payload payload;
        std::future<Result> result;
        std::function<void()> run; // a small piece's work, done here when its turn comes
    };

    void takeInFirst()
    {
        Piece &first = m_pending.front();
        if (first.run)
            first.run();
        m_takeIn(first.payload, first.result.get());
        m_pending.pop_front();
    }

    std::size_t m_inFlight;
    TakeIn m_takeIn;
    std::deque<Piece> m_pending;
    QThreadPool m_threads; // last: its threads are done before the pieces go
};
