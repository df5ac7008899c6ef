#pragma once

// The scenarios that compare the programs: the same Google Benchmark functions for each, so
// that bench/run.sh can pair their results by name.

namespace bench {

class TaskBarProgram;

// Registers the scenarios for Program and runs those the command line selects. With
// RIZ_BENCH_SMOKE set in the environment, every scenario runs once with a handful of children,
// only to show that it works. Returns the exit status: 1 when a scenario failed.
int RunScenarios(int argc, char** argv, TaskBarProgram& Program);

} // namespace bench
