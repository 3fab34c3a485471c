#pragma once
// A fresh, empty save folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/harness/temp_dir.h"
#include "engine/storage/storage.h"

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.path().empty());
        storage_ = std::make_unique<engine::Storage>(dir_);
    }

    const engine::Storage& storage() const { return *storage_; }
    const std::filesystem::path& dir() const { return dir_; }
    // Puts raw bytes in place of a save file, as a crash halfway through an old write might.
    void writeRaw(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

private:
    engine::TempDir temp_{"velmora_gamedata"};
    const std::filesystem::path& dir_ = temp_.path();
    std::unique_ptr<engine::Storage> storage_;
};
