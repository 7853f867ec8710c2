#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <utility>

class QThread;

// One call into the core at a time, off the window's thread; its result is handed back on the window's
// thread. A call started while another runs waits for it: the one running is then stale and its result is
// dropped, and of several waiting calls only the latest runs.
class TCoreJob : public QObject {
    Q_OBJECT

public:
    // Runs off the window's thread; what it returns hands the result over, on the window's thread.
    using TCall = std::function<std::function<void()>()>;

    explicit TCoreJob(QObject* parent = nullptr);
    // Waits for the running call; its result is dropped.
    ~TCoreJob() override;

    // compute() runs off the window's thread, take(result) on it once compute is done and no later call
    // waits.
    template <class TCompute, class TTake> void Run(TCompute compute, TTake take) {
        Start([compute = std::move(compute), take = std::move(take)]() -> std::function<void()> {
            auto result = std::make_shared<decltype(compute())>(compute());
            return [take, result] { take(*result); };
        });
    }
    void Start(TCall call);
    bool Running() const { return Worker != nullptr; }

private:
    void RunNext();

    QThread* Worker = nullptr;
    TCall Next;
};
