// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests that open a FIFO: a reader that waits in open() for the FIFO's writer would hang the
// test for ever.
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace vsc::test {

// Every 10 s until it is destroyed, the guard opens the FIFO for writing and closes it again: a
// reader stuck in open() then goes on (and finds it empty), and the test fails instead of hanging.
// Not a measure of time, a guard against a hang: a reader that does not wait for a writer is done
// with the FIFO in a moment.
class FifoHangGuard {
public:
    explicit FifoHangGuard(std::string fifo) : fifo_(std::move(fifo)), thread_([this] { watch(); }) {}
    ~FifoHangGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_one();
        thread_.join();
        EXPECT_FALSE(steppedIn_) << fifo_ << ": a reader waited in open() for the FIFO's writer";
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!woken_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
            const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                steppedIn_ = true;
                ::close(fd);
            }
        }
    }

    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    bool steppedIn_ = false;
    std::thread thread_;
};

} // namespace vsc::test
