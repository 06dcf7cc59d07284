#pragma once

#include <condition_variable>
#include <mutex>

class DeviceWorker;

// Shared by a running worker and its dialog. The worker deletes itself on its own thread
// right after finished(), possibly before the dialog has handled that signal; the dialog
// reaches the worker only through this link, which the worker clears as it is destroyed.
struct WorkerLink
{
    std::mutex mutex;
    std::condition_variable destroyed;
    DeviceWorker *worker = nullptr;
};
