// A video file read picture by picture through the platform's AVIFile interfaces.
#include "video_player/avi_video.h"

#include <cmath>

#include "video_player/player_command_line.h"

namespace video_player {

AviVideo::AviVideo() {
    // The library counts its users, so each video starts and ends its own use of it.
    AVIFileInit();
}

AviVideo::~AviVideo() {
    Close();
    AVIFileExit();
}

void AviVideo::Close() {
    if (frames_) {
        AVIStreamGetFrameClose(frames_);
        frames_ = nullptr;
    }
    if (stream_) {
        AVIStreamRelease(stream_);
        stream_ = nullptr;
    }
    if (file_) {
        AVIFileRelease(file_);
        file_ = nullptr;
    }
    firstFrame_ = frameCount_ = 0;
    width_ = height_ = 0;
    frameMilliseconds_ = 0;
}

bool AviVideo::Open(const std::string& path, std::string& problem) {
    Close();
    const std::string name = "The video \"" + VideoFileName(path) + "\"";
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problem = name + " was not found:\n" + path;
        return false;
    }
    if (AVIFileOpenA(&file_, path.c_str(), OF_READ | OF_SHARE_DENY_WRITE, nullptr) != AVIERR_OK) {
        file_ = nullptr;
        problem = name + " cannot be opened: it is not an AVI video, or it is damaged.";
        return false;
    }
    AVISTREAMINFOA info = {};
    if (AVIFileGetStream(file_, &stream_, streamtypeVIDEO, 0) != AVIERR_OK) {
        stream_ = nullptr;
    }
    if (!stream_ || AVIStreamInfoA(stream_, &info, sizeof info) != AVIERR_OK) {
        Close();
        problem = name + " holds no pictures.";
        return false;
    }
    firstFrame_ = AVIStreamStart(stream_);
    frameCount_ = AVIStreamLength(stream_);
    frames_ = AVIStreamGetFrameOpen(stream_, nullptr);
    if (!frames_ || frameCount_ <= 0) {
        Close();
        problem = name + " is stored in a way this player cannot show: save it uncompressed.";
        return false;
    }
    width_ = info.rcFrame.right - info.rcFrame.left;
    height_ = info.rcFrame.bottom - info.rcFrame.top;
    if (const BITMAPINFOHEADER* first = Frame(0)) {
        // The pictures' own size holds where the stream's frame rectangle was left empty.
        width_ = first->biWidth;
        height_ = std::abs(first->biHeight);
    } else {
        Close();
        problem = name + " cannot be read: its first picture is damaged.";
        return false;
    }
    const double seconds = info.dwRate ? (double)info.dwScale / info.dwRate : 0.0;
    frameMilliseconds_ = seconds > 0.0 ? (UINT)std::lround(seconds * 1000.0) : 100;
    if (frameMilliseconds_ == 0) {
        frameMilliseconds_ = 1;
    }
    return true;
}

const BITMAPINFOHEADER* AviVideo::Frame(long index) {
    if (!frames_ || index < 0 || index >= frameCount_) {
        return nullptr;
    }
    return static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(frames_, firstFrame_ + index));
}

} // namespace video_player
