// A GoogleTest fixture whose every test runs in a new directory of its own,
// made the working directory and removed after the test, with the file
// helpers of such a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class WorkDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = std::filesystem::current_path();
        char pattern[] = "/tmp/record_files_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        work_ = pattern;
        std::filesystem::current_path(work_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(home_);
        std::error_code error;
        std::filesystem::permissions(work_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(work_, error);
    }

    static void write(const char* name, const std::string& text)
    {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string contents(const char* name)
    {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path home_;
    std::filesystem::path work_;
};
