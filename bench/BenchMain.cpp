// Runs a benchmark program with a Qt application on the offscreen platform and EGL's surfaceless
// platform, as the tests do, so that widgets and GL contexts can be made headless. Repetitions run
// interleaved in random order, so that drift of the shared machine touches every benchmark alike.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MURVALE_RESOURCES"))
        qputenv("MURVALE_RESOURCES", MURVALE_BENCH_RESOURCES_DIR);
    QApplication application(argc, argv);
    // First, so that the command line can still turn it off.
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleaved.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
