/*
 * Start puts a call in the single slot Next, RunNext moves it onto a thread of its own, and the
 * finished handler either runs the next waiting call or hands over the result.
 */
#include "CoreJob.h"

#include <QThread>

TCoreJob::TCoreJob(QObject* parent) : QObject(parent) {}

TCoreJob::~TCoreJob() {
    if (Worker == nullptr)
        return;
    Worker->disconnect(this);
    Worker->wait();
    delete Worker;
}

void TCoreJob::Start(TCall call) {
    Next = std::move(call);
    if (Worker == nullptr)
        RunNext();
}

void TCoreJob::RunNext() {
    auto handOver = std::make_shared<std::function<void()>>();
    Worker = QThread::create([call = std::exchange(Next, nullptr), handOver] { *handOver = call(); });
    connect(Worker, &QThread::finished, this, [this, handOver] {
        Worker->wait();
        Worker->deleteLater();
        // Cleared before the hand-over, so a Start made from inside it launches at once.
        Worker = nullptr;
        if (Next) {
            RunNext();
            return;
        }
        (*handOver)();
    });
    Worker->start();
}
