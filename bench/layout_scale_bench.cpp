// Stored layouts at scale: a form with many components written, read back into a new form and
// written again, and a form holding one huge string, with the peak memory it takes.
//
//   layout_scale_bench --benchmark_counters_tabular=true
//
// Time per component stays flat from a thousand to a hundred thousand components when writing
// and reading are linear (the BigO row of the first benchmark says so); the huge string's peak
// memory above what the program held before is a small multiple of the string's size.

#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/layouts/LayoutWriter.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <fstream>
#include <memory>
#include <string>

using namespace rizeriveva;

namespace {

// A component that holds a string and nothing else: the string reaches no widget, so what is
// measured is the layout's own handling of it.
class TNote : public TComponent {
public:
    using TComponent::TComponent;
    const String& Text() const { return FText; }
    void SetText(const String& Value) { FText = Value; }

private:
    String FText;
};

const auto NoteRegistered = RegisterComponentClass<TNote, TComponent>("TNote")
                                .Property("Text", &TNote::Text, &TNote::SetText)
                                .Default(String());

constexpr int kLabelsPerPanel = 99;

// Panels on the form, each holding labels: Count components in all.
std::unique_ptr<TForm> FormWithComponents(int Count) {
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetName("Big");
    TPanel* Panel = nullptr;
    int Labels = 0;
    for (int I = 0; I < Count; ++I) {
        if (!Panel || Labels == kLabelsPerPanel) {
            Panel = new TPanel(Form.get());
            Panel->SetName("Panel" + std::to_string(I));
            Panel->SetParent(Form.get());
            Panel->SetBounds(0, I, 400, 300);
            Labels = 0;
            continue;
        }
        auto* Label = new TLabel(Form.get());
        Label->SetName("Label" + std::to_string(I));
        Label->SetParent(Panel);
        Label->SetAutoSize(false);
        Label->SetBounds(Labels % 4 * 100, Labels / 4 * 12, 90, 12);
        Label->SetCaption("Label " + std::to_string(I));
        ++Labels;
    }
    return Form;
}

TLayoutSource Source(String Text) {
    TLayoutSource Layout;
    Layout.Name = "Bench";
    Layout.Text = std::move(Text);
    Layout.ScreenPixelsPerInch = 96;
    // Past the limits a layout from an unknown source is held to.
    Layout.Limits.MaxEntries = 100'000'000;
    Layout.Limits.MaxStringBytes = size_t(1) << 30;
    return Layout;
}

void WriteReadWrite(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    const auto Form = FormWithComponents(Count);
    const String Expected = WriteComponentLayout(*Form);
    for (auto _ : State) {
        const String First = WriteComponentLayout(*Form);
        auto Copy = std::make_unique<TForm>(nullptr, TLayoutLoader(Source(First)));
        const String Second = WriteComponentLayout(*Copy);
        State.PauseTiming();
        if (First != Expected || Second != Expected)
            State.SkipWithError("the text read back differs from the text written");
        // As a program's loop would before the form goes: the widgets' queued events are
        // handled, and none is left for each widget's end to look through.
        QCoreApplication::sendPostedEvents();
        Copy.reset();
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
    State.counters["per_component"] = benchmark::Counter(
        Count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    State.counters["layout_bytes"] = static_cast<double>(Expected.size());
}
BENCHMARK(WriteReadWrite)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Peak resident memory, in bytes, from the kernel's high-water mark of this process.
double ResidentBytes(const char* Field) {
    std::ifstream Status("/proc/self/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.starts_with(Field))
            return std::stod(Line.substr(Line.find(':') + 1)) * 1024;
    return 0;
}

// Lowers the high-water mark to what the process holds now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A 50 MB string: plain text, or broken into lines of 1000 characters (written as #13 #10 codes
// between quoted runs, so reading it joins some hundred thousand pieces).
void HugeString(benchmark::State& State) {
    const size_t Size = 50u << 20;
    const bool Lines = State.range(0) != 0;
    TForm Form(nullptr);
    Form.SetName("Huge");
    auto* Note = new TNote(&Form);
    Note->SetName("Note1");
    {
        String Text(Size, 'x');
        for (size_t I = 0; I < Size; I += 997)
            Text[I] = '\'';
        if (Lines)
            for (size_t I = 999; I + 1 < Size; I += 1000)
                Text.replace(I, 2, "\r\n");
        Note->SetText(Text);
    }
    double Growth = 0;
    for (auto _ : State) {
        State.PauseTiming();
        ResetPeak();
        const double Before = ResidentBytes("VmRSS:");
        State.ResumeTiming();
        String Written = WriteComponentLayout(Form);
        TForm Copy(nullptr, TLayoutLoader(Source(std::move(Written))));
        const String Again = WriteComponentLayout(Copy);
        State.PauseTiming();
        Growth = ResidentBytes("VmHWM:") - Before;
        if (Copy.FindComponent("Note1") == nullptr ||
            static_cast<TNote*>(Copy.FindComponent("Note1"))->Text() != Note->Text())
            State.SkipWithError("the string read back differs from the string written");
        State.ResumeTiming();
    }
    State.counters["string_MB"] = static_cast<double>(Size) / (1 << 20);
    State.counters["peak_MB"] = ResidentBytes("VmHWM:") / (1 << 20);
    State.counters["peak_growth_MB"] = Growth / (1 << 20);
    State.counters["growth_per_string_byte"] = Growth / static_cast<double>(Size);
}
BENCHMARK(HugeString)->ArgName("lines")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
