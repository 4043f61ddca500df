#pragma once

// The figures of `make bench`. Each adds its rows to the table: its median over repeated runs,
// and the baseline measured in the same run, the two taken in turn (a b a b ...).

#include "bench/BenchSupport.h"
#include "engine/ConvertProcess.h"

#include <functional>
#include <string>

namespace bench {

struct Setup {
    std::string ffmpeg;     // the FFmpeg program, resolved
    std::string cli;        // kestrine-cli
    std::string app;        // kestrine
    std::string stampExit;  // prints the moment it ends, then ends
    std::string flood;      // floods both pipes with progress lines
    std::string bareWindow; // a bare Qt window: the start-up baseline
    int runs = 7;           // repetitions of the slow figures
    bool quick = false;     // smaller batches, for a look at whether it all works
};

void BatchFigure(const Setup& setup, Table& table);    // 1: batch overhead
void NoticeFigure(const Setup& setup, Table& table);   // 2: end of a child to its notice
void CpuFigure(const Setup& setup, Table& table);      // 3: own CPU, idle wake-ups
void FloodFigure(const Setup& setup, Table& table);    // 4: output flood
void StartupFigure(const Setup& setup, Table& table);  // 5: main window start, probes
void InputFigure(const Setup& setup, Table& table);    // 6: reading an input
void ParallelFigure(const Setup& setup, Table& table); // 7: a batch on every core
void FolderFigure(const Setup& setup, Table& table);   // 8: finding the files of a folder

// What an engine that runs the stamp_exit child is made with: the arguments as they are, and
// what the child prints kept in printed.
kestrine::TConvertHooks StampHooks(std::string& printed);

// One conversion of the stamp_exit child through engine (made with StampHooks(printed)), from
// the end of the child to its completion handled, in ms (< 0: it failed). With whileRunning,
// the child stays silent for 4 s first and whileRunning is called meanwhile (the notice is then
// waited for after it).
double EngineNoticeLatency(kestrine::TConvertProcess& engine, std::string& printed,
                           const Setup& setup, const std::string& input, const std::string& output,
                           const std::function<void()>& whileRunning);

} // namespace bench
