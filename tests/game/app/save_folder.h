#pragma once
// A fresh, empty save folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/storage.h"

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora_gamedata_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        storage_ = std::make_unique<engine::Storage>(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    const engine::Storage& storage() const { return *storage_; }
    const std::filesystem::path& dir() const { return dir_; }
    // Puts raw bytes in place of a save file, as a crash halfway through an old write might.
    void writeRaw(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Storage> storage_;
};
