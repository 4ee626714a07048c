/*
 * Measures two costs of the framework: sending one signal through a chain of commands, and the
 * time that many waiting contexts add to a frame. Both take the median of repeated timings, and
 * both check that the work was really set up or done before giving a figure. The engine is shut
 * down after each, so the second starts without what the first left.
 */
#include <stdexcept>

#include "bench/bench.h"
#include "engine/host/frame.h"
#include "framework/core/context.h"

namespace wf {
namespace {

constexpr int kCommands = 5;
constexpr int kDispatchesPerSample = 10000;
constexpr int kSamples = 15;
constexpr double kMicrosecondsPerMillisecond = 1000;
constexpr int kIdleContexts = 1000;
constexpr int kIdleFrames = 600;
constexpr double kFrameSeconds = 1.0 / 60;

class MeasuredEvent : public Signal<int> {};

struct TallyModel {
    int Total = 0;
};
struct WeightModel {
    int Weight = 1;
};

// With a weight and an amount of 1, each run adds exactly 1, so the total counts the commands that
// ran.
class TallyCommand : public Command {
    Inject<TallyModel> tally{this, "tally"};
    Inject<WeightModel> weight{this, "weight"};
    InjectParameter<int> amount{this, "amount"};

    void Execute() override { tally->Total += weight->Weight * *amount; }
};

class MeasuredContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<TallyModel>();
        Bind<WeightModel>();
        ICommandBinder chain = On<MeasuredEvent>();
        // Adds the same command several times to one chain, so a dispatch costs kCommands
        // executions with their injections.
        for (int i = 0; i < kCommands; ++i) chain.Do<TallyCommand>();
    }
};

class IdleView : public View {};

/// A state that waits for something to happen, as most do.
class IdleContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        On<EnterContextSignal>().InstantiateView<IdleView>();
        On<MeasuredEvent>().Do<TallyCommand>();
    }
};

double FrameMicroseconds() {
    // One frame outside the timing takes up the work left over from setting up.
    StepFrame(kFrameSeconds, Drawing::Skipped);
    return Bench::Median(Bench::SampleMs(kIdleFrames, [] { StepFrame(kFrameSeconds, Drawing::Skipped); })) *
           kMicrosecondsPerMillisecond;
}

/// What a tree of contexts with their views and responses adds to a frame in which nothing happens.
double IdleFrameMicroseconds() {
    // Measured before the contexts exist, as the base that is subtracted at the end. The
    // difference of two medians carries the noise of both.
    const double bare = FrameMicroseconds();
    const auto root = std::make_shared<MeasuredContext>();
    root->Initialize(true);
    for (int i = 0; i < kIdleContexts; ++i) root->InstantiateContext<IdleContext>();
    // Without this check a tree that failed to build would pass for a very cheap one.
    if (std::ssize(root->Children()) != kIdleContexts || root->Children().back()->Views().size() != 1) {
        throw std::logic_error("the idle contexts were not set up");
    }
    return FrameMicroseconds() - bare;
}

double DispatchMicroseconds() {
    const auto context = std::make_shared<MeasuredContext>();
    context->Initialize(true);
    MeasuredEvent& signal = *context->Resolve<MeasuredEvent>();
    // A single dispatch is too short to time well, so each sample holds 10000 of them.
    const double sampleMs = Bench::Median(Bench::SampleMs(kSamples, [&] {
        for (int i = 0; i < kDispatchesPerSample; ++i) signal.Dispatch(1);
    }));
    // 5 commands * 10000 dispatches * 15 samples = 750000, which fits an int.
    if (context->Resolve<TallyModel>()->Total != kCommands * kDispatchesPerSample * kSamples) {
        throw std::logic_error("the measured chain did not run to its end");
    }
    // From milliseconds for a sample to microseconds for one dispatch: 5 ms would give 5 * 1000 /
    // 10000 = 0.5.
    return sampleMs * kMicrosecondsPerMillisecond / kDispatchesPerSample;
}

void Dispatch() {
    Bench::Report("dispatch_us", DispatchMicroseconds());
    ShutDownEngine();
    Bench::Report("idle_framework_us", IdleFrameMicroseconds());
    ShutDownEngine();
}
WF_BENCHMARK(Dispatch);

}  // namespace
}  // namespace wf
