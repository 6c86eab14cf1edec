// A video file read picture by picture through the platform's AVIFile interfaces: the first video
// stream of the file, its size, its pictures and the rate they are shown at.
#pragma once
#include <windows.h>

#include <vfw.h>

#include <string>

namespace video_player {

class AviVideo {
  public:
    AviVideo();
    ~AviVideo();
    AviVideo(const AviVideo&) = delete;
    AviVideo& operator=(const AviVideo&) = delete;

    // Opens the video for reading; on failure returns false and sets `problem` to a sentence for
    // the user that names the file. A video already open is closed first.
    bool Open(const std::string& path, std::string& problem);
    void Close();

    long FrameCount() const { return frameCount_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The time one picture shows, from the stream's rate (at least 1 ms).
    UINT FrameMilliseconds() const { return frameMilliseconds_; }

    // The picture `index` (0 to FrameCount() - 1) as a packed DIB (header, colours, bits), lent
    // until the next call or Close(); null when it cannot be read.
    const BITMAPINFOHEADER* Frame(long index);

  private:
    PAVIFILE file_ = nullptr;
    PAVISTREAM stream_ = nullptr;
    PGETFRAME frames_ = nullptr;
    long firstFrame_ = 0;
    long frameCount_ = 0;
    int width_ = 0;
    int height_ = 0;
    UINT frameMilliseconds_ = 0;
};

} // namespace video_player
