#pragma once
// The JSON report that --report writes at exit: a stable interface for tests, tools and bug
// reports. Fields may be added; none are renamed.
#include <nlohmann/json.hpp>
#include <string>

struct InputTrace;

nlohmann::json buildReport(long frames, const InputTrace& trace);
bool writeReport(const std::string& path, long frames, const InputTrace& trace);
