#include "data_file.hpp"
#include "data_file_platform.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace data_file {

namespace {

constexpr std::size_t scratchBlock = 1 << 16;

} // namespace

volatile std::sig_atomic_t platform::scratchOpen = 0;

ScratchBuffer::ScratchBuffer() : buffer_(scratchBlock)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

ScratchBuffer::int_type ScratchBuffer::overflow(int_type ch)
{
    if (!writeOut()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

bool ScratchBuffer::open()
{
    handle_ = platform::openScratch();
    failed_ = false;
    return handle_ != -1;
}

bool ScratchBuffer::writeOut()
{
    const char* from = pbase();
    while (!failed_ && from < pptr()) {
        const long long wrote = platform::writeSome(handle_, from, static_cast<std::size_t>(pptr() - from));
        if (wrote <= 0) {
            failed_ = true;
        } else {
            from += wrote;
        }
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return !failed_;
}

bool ScratchBuffer::close()
{
    if (handle_ == -1) {
        return false;
    }
    const bool written = writeOut();
    const bool closed = platform::closeScratch(handle_);
    handle_ = -1;
    return written && closed;
}

std::streamsize ScratchBuffer::xsputn(const char* text, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr() && !writeOut()) {
            return done;
        }
        const std::streamsize room = epptr() - pptr();
        const std::streamsize part = std::min(room, count - done);
        std::memcpy(pptr(), text + done, static_cast<std::size_t>(part));
        pbump(static_cast<int>(part));
        done += part;
    }
    return done;
}

Replacement::Replacement(const char* fileName) : fileName_(fileName)
{
    platform::watchScratch();
    platform::scratchOpen = 1;
    if (!scratch_.open()) {
        platform::scratchOpen = 0;
    }
}

Replacement::~Replacement()
{
    if (!committed_ && scratch_.isOpen()) {
        scratch_.close();
        platform::removeScratch();
    }
    platform::scratchOpen = 0;
}

bool Replacement::commit()
{
    if (!scratch_.close() || !platform::replaceData(fileName_)) {
        platform::removeScratch();
        return false;
    }
    committed_ = true;
    return true;
}

bool scratchUsable()
{
    std::error_code error;
    const auto status = std::filesystem::status(platform::scratchName, error);
    if (std::filesystem::exists(status)) {
        return std::filesystem::is_regular_file(status);
    }
    return platform::directoryWritable();
}

bool endLastLine(const char* fileName)
{
    std::error_code error;
    const auto status = std::filesystem::status(fileName, error);
    if (!std::filesystem::exists(status)) {
        return true;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return false;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size <= 0) {
        return size == 0;
    }
    in.seekg(-1, std::ios::end);
    char last = 0;
    if (!in.get(last)) {
        return false;
    }
    in.close();
    if (last == '\n') {
        return true;
    }
    std::ofstream out(fileName, std::ios::app);
    out << '\n';
    out.close();
    return !out.fail();
}

} // namespace data_file
