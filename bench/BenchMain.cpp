// Runs a benchmark program with a Qt application on the offscreen platform and EGL's surfaceless
// platform, as the tests do, so that widgets and GL contexts can be made headless.

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MURVALE_RESOURCES"))
        qputenv("MURVALE_RESOURCES", MURVALE_BENCH_RESOURCES_DIR);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
