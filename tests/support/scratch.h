#pragma once
// Scratch folders and JSON files for tests, on any system.
#include <string>

#include <nlohmann/json.hpp>

// A fresh scratch directory under VS_TEST_TMP, private to this test process.
std::string scratchDir(const std::string& name);

nlohmann::json readJson(const std::string& path);

// The source tree (VS_SOURCE_DIR in the test environment), for fixtures and scripts kept there.
// It is read at run time so that no compiled test depends on where the tree is checked out.
std::string sourceDir();
