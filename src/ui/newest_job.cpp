// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/newest_job.h"

namespace vsc::ui {

NewestJob::NewestJob(QObject* receiver) : receiver_(receiver) { pool_.setMaxThreadCount(1); }

NewestJob::~NewestJob() {
    ++newest_; // a job under way stops at its next look
    pool_.clear();
    pool_.waitForDone();
}

void NewestJob::forget() { done_ = ++newest_; }

void NewestJob::run(std::function<void()> task) {
    pool_.clear(); // a job still waiting to start is not wanted any more
    pool_.start(std::move(task));
}

} // namespace vsc::ui
