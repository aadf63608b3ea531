#pragma once
// Google Benchmark's console table as usual (give it stderr, so that stdout
// keeps only the BENCH lines), and the median of every benchmark kept, in
// seconds, for those lines.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred) {
                failed = true;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = toSeconds(run.GetAdjustedRealTime(), run.time_unit);
                cpuMedians[run.run_name.function_name] = toSeconds(run.GetAdjustedCPUTime(), run.time_unit);
            }
        }
    }

    std::map<std::string, double> medians;    // wall time
    std::map<std::string, double> cpuMedians; // the process's CPU time
    bool failed = false;

private:
    static double toSeconds(double value, benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return value * 1e-9;
        case benchmark::kMicrosecond: return value * 1e-6;
        case benchmark::kMillisecond: return value * 1e-3;
        case benchmark::kSecond: return value;
        }
        return value;
    }
};
