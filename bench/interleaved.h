#pragma once
// Google Benchmark started with the repetitions of the different benchmarks
// in random interleaved order, so that figures compared with one another share
// whatever else the machine is doing. A flag given on the command line comes
// later and wins. args keeps the argument list alive for argv.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

inline void InitializeInterleaved(int &argc, char **&argv, std::vector<char *> &args)
{
    static std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.assign(argv, argv + argc);
    args.insert(args.begin() + 1, interleave.data());
    args.push_back(nullptr);
    argc = int(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
}
