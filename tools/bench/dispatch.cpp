#include <stdexcept>

#include "bench/bench.h"
#include "engine/platform/frame.h"
#include "framework/core/context.h"

namespace wf {
namespace {

constexpr int kCommands = 5;
constexpr int kDispatchesPerSample = 10000;
constexpr int kSamples = 15;
constexpr double kMicrosecondsPerMillisecond = 1000;

class MeasuredEvent : public Signal<int> {};

struct TallyModel {
    int Total = 0;
};
struct WeightModel {
    int Weight = 1;
};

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
        for (int i = 0; i < kCommands; ++i) chain.Do<TallyCommand>();
    }
};

double DispatchMicroseconds() {
    const auto context = std::make_shared<MeasuredContext>();
    context->Initialize(true);
    MeasuredEvent& signal = *context->Resolve<MeasuredEvent>();
    const double sampleMs = Bench::Median(Bench::SampleMs(kSamples, [&] {
        for (int i = 0; i < kDispatchesPerSample; ++i) signal.Dispatch(1);
    }));
    if (context->Resolve<TallyModel>()->Total != kCommands * kDispatchesPerSample * kSamples) {
        throw std::logic_error("the measured chain did not run to its end");
    }
    return sampleMs * kMicrosecondsPerMillisecond / kDispatchesPerSample;
}

void Dispatch() {
    Bench::Report("dispatch_us", DispatchMicroseconds());
    ShutDownEngine();
}
WF_BENCHMARK(Dispatch);

}  // namespace
}  // namespace wf
