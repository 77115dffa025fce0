// VideoDecoder: FFmpeg (libavformat, libavcodec, libswscale, libswresample) on a worker.
#include "engine/video/video_decoder.h"

#include "engine/audio/audio_device.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>

namespace engine {

namespace {

// The buffer starts zeroed, and av_strerror writes a generic text for codes it has no description
// for, so the result is always a usable string.
std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// These deleters let unique_ptr own FFmpeg objects, so every early return below releases them.
// Most FFmpeg free functions take the address of a pointer in order to null it; here that is only
// the local parameter.
struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwsFreer {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SwrFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

// Opens the file with an interrupt callback, so a stop ends a read that is under way.
FormatPtr OpenInput(const std::filesystem::path& file, int (*interrupt)(void*), void* self, std::string* why) {
  // Allocated by hand because the interrupt callback has to be in place before avformat_open_input
  // starts reading.
  AVFormatContext* raw = avformat_alloc_context();
  if (!raw) {
    *why = "out of memory";
    return nullptr;
  }
  raw->interrupt_callback = {interrupt, self};
  int rc = avformat_open_input(&raw, file.string().c_str(), nullptr, nullptr);
  if (rc < 0) {  // avformat_open_input freed the context
    *why = "not a video it can read (" + AvError(rc) + ")";
    return nullptr;
  }
  // Ownership starts only here: a failed open has already freed the context, while a failure from
  // now on has to close it.
  FormatPtr format(raw);
  rc = avformat_find_stream_info(raw, nullptr);
  if (rc < 0) {
    *why = "its streams cannot be read (" + AvError(rc) + ")";
    return nullptr;
  }
  return format;
}

// Picks the best stream of the type and opens its decoder. On success *stream holds the index that
// packets are matched against; on failure the result is null and *why completes a sentence about
// the file.
CodecPtr OpenDecoder(AVFormatContext* format, AVMediaType type, int* stream, std::string* why) {
  const AVCodec* codec = nullptr;
  *stream = av_find_best_stream(format, type, -1, -1, &codec, 0);
  if (*stream < 0 || !codec) {
    *why = type == AVMEDIA_TYPE_VIDEO ? "it holds no picture" : "it holds no sound";
    return nullptr;
  }
  CodecPtr context(avcodec_alloc_context3(codec));
  if (!context || avcodec_parameters_to_context(context.get(), format->streams[*stream]->codecpar) < 0) {
    *why = "its decoder cannot be set up";
    return nullptr;
  }
  context->thread_count = 1;  // one worker per clip is enough for the game's small videos
  int rc = avcodec_open2(context.get(), codec, nullptr);
  if (rc < 0) {
    *why = std::string("its ") + codec->name + " decoder does not open (" + AvError(rc) + ")";
    return nullptr;
  }
  return context;
}

// Turns a stream timestamp into seconds from the stream's own start, since many files do not begin
// at 0. With a time base of 1/90000, start 90000 and pts 180000 give 90000 / 90000 = 1.0 second.
double StreamSeconds(const AVStream* stream, int64_t pts) {
  int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  return double(pts - start) * av_q2d(stream->time_base);
}

}  // namespace

// What the picture side keeps from Open through DecodeVideo, local to the worker's Run. It sits
// outside the unnamed namespace because the header declares it as engine::Contexts. Members are
// destroyed in reverse, so the scaler and decoder go before the format they were set up from.
struct Contexts {
  FormatPtr format;
  CodecPtr video;
  int stream = -1;
  std::unique_ptr<SwsContext, SwsFreer> scaler;
  double frameDuration = 1.0 / 30.0;
};

VideoDecoder::VideoDecoder(std::filesystem::path file) : m_File(std::move(file)) {
  // FFmpeg's own lines would repeat on stderr what the player logs with the clip's name.
  static std::once_flag quiet;
  // The log level is global to the process, so it is set once however many decoders are made.
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
  m_Thread = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
  {
    // The flag is atomic, yet it is set under the mutex: otherwise PushFrame could test it, miss
    // the notify and then sleep forever, and the join below would hang.
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Changed.notify_all();
  if (m_Thread.joinable()) m_Thread.join();
}

// FFmpeg calls this during blocking reads; a nonzero result makes the read give up with
// AVERROR_EXIT.
int VideoDecoder::Interrupt(void* self) { return static_cast<VideoDecoder*>(self)->stopping() ? 1 : 0; }

// Ends decoding with an error; the first failure's text is kept. Marking decoding as done as well
// releases a TakeFrame that is waiting for a frame that will not come.
void VideoDecoder::Fail(std::string why) {
  {
    std::lock_guard lock(m_Mutex);
    if (m_State != State::Failed) {
      m_State = State::Failed;
      m_Error = std::move(why);
    }
    m_DecodingDone = true;
  }
  m_Changed.notify_all();
}

// The worker's whole life. Sound is decoded before the state turns Ready, so whoever sees Ready
// can take the complete track at once. An Open that fails has already reported through Fail.
void VideoDecoder::Run() {
  Contexts c;
  if (!Open(c)) return;
  if (m_Info.hasAudio) DecodeAudio();
  if (stopping()) return;
  {
    std::lock_guard lock(m_Mutex);
    m_State = State::Ready;
  }
  m_Changed.notify_all();
  DecodeVideo(c);
}

// Opens the picture stream and publishes m_Info, leaving the state at Opening for Run to change.
// The lock is taken only at the end, as Fail locks the same mutex.
bool VideoDecoder::Open(Contexts& c) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(m_File, ec)) {
    Fail("there is no such file");
    return false;
  }
  std::string why;
  c.format = OpenInput(m_File, &VideoDecoder::Interrupt, this, &why);
  // If the input did not open, c.video stays null and `why` still holds that reason, so the one
  // check below covers both steps.
  if (c.format) c.video = OpenDecoder(c.format.get(), AVMEDIA_TYPE_VIDEO, &c.stream, &why);
  if (!c.video) {
    Fail(why);
    return false;
  }
  AVStream* stream = c.format->streams[c.stream];
  int w = c.video->width, h = c.video->height;
  if (w <= 0 || h <= 0) {
    Fail("its picture has no size");
    return false;
  }
  // One factor for both sides keeps the aspect ratio, and the 1.0 prevents enlarging. For
  // 3840x2160 it is min(1, 0.28125, 0.889) = 0.28125, which gives 1080x608 after rounding 607.5;
  // max(1, ...) keeps very thin pictures from rounding to 0.
  double scale = std::min({1.0, double(kMaxWidth) / w, double(kMaxHeight) / h});
  AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  VideoInfo info;
  info.width = std::max(1, int(std::lround(w * scale)));
  info.height = std::max(1, int(std::lround(h * scale)));
  info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
  c.frameDuration = 1.0 / info.frameRate;
  // The container counts in units of 1 / AV_TIME_BASE second; an unknown duration is a negative
  // marker and becomes 0.
  info.duration = c.format->duration > 0 ? double(c.format->duration) / AV_TIME_BASE : 0;
  // Tells only that a sound stream with a known decoder exists; TakeAudio can still come back
  // empty if setting it up fails later.
  info.hasAudio = av_find_best_stream(c.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
  std::lock_guard lock(m_Mutex);
  m_Info = info;
  return true;
}

// The sound is read through a second handle on the file, so the picture's reading order
// is never held up by it.
void VideoDecoder::DecodeAudio() {
  std::string why;
  FormatPtr format = OpenInput(m_File, &VideoDecoder::Interrupt, this, &why);
  int stream = -1;
  CodecPtr codec = format ? OpenDecoder(format.get(), AVMEDIA_TYPE_AUDIO, &stream, &why) : nullptr;
  if (!codec) return;  // the picture plays without sound
  // Lets the demuxer drop packets of the other streams early instead of handing over picture data
  // that would be thrown away.
  for (unsigned i = 0; i < format->nb_streams; ++i)
    format->streams[i]->discard = int(i) == stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  SwrContext* rawSwr = nullptr;
  if (swr_alloc_set_opts2(&rawSwr, &stereo, AV_SAMPLE_FMT_FLT, AudioDevice::kFrequency, &codec->ch_layout,
                          codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
      swr_init(rawSwr) < 0) {
    swr_free(&rawSwr);
    return;
  }
  std::unique_ptr<SwrContext, SwrFreer> swr(rawSwr);
  // Counted in floats, two per sample frame: 600 seconds at 44100 Hz make 52,920,000.
  const size_t limit = size_t(kMaxAudioSeconds * AudioDevice::kFrequency) * 2;
  std::vector<float> audio;
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  // Appends resampled sound to `audio`. The buffer grows by the resampler's upper estimate and is
  // then cut to what was really written, so no silence is left between blocks. The output pointer
  // is taken after the resize, which may move the data.
  auto convert = [&](const uint8_t** in, int count) {
    int room = swr_get_out_samples(swr.get(), count);
    if (room <= 0) return;
    size_t at = audio.size();
    audio.resize(at + size_t(room) * 2);
    uint8_t* out = reinterpret_cast<uint8_t*>(audio.data() + at);
    int got = swr_convert(swr.get(), &out, room, in, count);
    audio.resize(at + size_t(std::max(got, 0)) * 2);
  };
  auto drain = [&] {
    while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
      convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
      av_frame_unref(frame.get());
    }
  };
  while (!stopping() && audio.size() < limit && av_read_frame(format.get(), packet.get()) >= 0) {
    if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) >= 0) drain();
    av_packet_unref(packet.get());
  }
  // A null packet tells the decoder that the input is over, so drain gets the frames it still
  // holds; the empty convert then fetches the samples left inside the resampler.
  avcodec_send_packet(codec.get(), nullptr);
  drain();
  convert(nullptr, 0);
  // The loop checks the limit only between packets, so the last one may have gone past it.
  if (audio.size() > limit) audio.resize(limit);
  std::lock_guard lock(m_Mutex);
  m_Audio = std::move(audio);
}

namespace {
// Bytes added behind each picture. Because of them rgba.size() is larger than width * height * 4,
// so take the picture's size from the frame's own fields.
constexpr size_t kScalerSlack = 256;
}  // namespace

void VideoDecoder::DecodeVideo(Contexts& c) {
  AVStream* stream = c.format->streams[c.stream];
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  // Read without the lock: only Open writes m_Info, earlier on this same thread.
  const int outW = m_Info.width, outH = m_Info.height;
  int decoded = 0;
  double lastTime = -1;
  double lastDuration = c.frameDuration;
  int brokenPackets = 0;

  // Queues every picture the decoder has ready. True means carry on with the next packet; false
  // means the worker must end, because Fail was called or a stop was requested.
  auto drain = [&]() -> bool {
    while (true) {
      int rc = avcodec_receive_frame(c.video.get(), frame.get());
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) return true;  // a damaged frame: skip it, keep going
      // The cached call returns the same context while size and format stay the same, and
      // otherwise frees it and makes a new one. The pointer is therefore released first, or it
      // would be freed twice.
      c.scaler.reset(sws_getCachedContext(c.scaler.release(), frame->width, frame->height,
                                          AVPixelFormat(frame->format), outW, outH, AV_PIX_FMT_RGBA,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
      if (!c.scaler) {
        av_frame_unref(frame.get());
        Fail("its pictures cannot be converted");
        return false;
      }
      VideoFrame out;
      out.width = outW;
      out.height = outH;
      // swscale's vector code writes whole blocks and may run past the last row's end
      // (a heap overwrite in release builds): the picture gets room to spare behind it.
      out.rgba.resize(size_t(outW) * size_t(outH) * 4 + kScalerSlack);
      uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
      int strides[4] = {outW * 4, 0, 0, 0};
      sws_scale(c.scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
      lastDuration = frame->pkt_duration > 0 ? double(frame->pkt_duration) * av_q2d(stream->time_base) : c.frameDuration;
      int64_t pts = frame->best_effort_timestamp;
      // Without a timestamp the time is estimated from the count: at 30 frames a second the
      // picture with index 45 lands at 1.5 seconds.
      out.time = pts == AV_NOPTS_VALUE ? double(decoded) * c.frameDuration : StreamSeconds(stream, pts);
      // Timestamps never run backwards on screen.
      out.time = std::max(out.time, lastTime + 1e-6);
      lastTime = out.time;
      ++decoded;
      av_frame_unref(frame.get());
      if (!PushFrame(std::move(out))) return false;
    }
  };

  while (!stopping()) {
    int rc = av_read_frame(c.format.get(), packet.get());
    if (rc == AVERROR_EOF) break;
    if (rc < 0) {
      // A damaged or cut file: what was decoded plays, the rest is told.
      if (rc != AVERROR_EXIT) brokenPackets = -rc;
      break;
    }
    bool ok = true;
    if (packet->stream_index == c.stream && avcodec_send_packet(c.video.get(), packet.get()) >= 0) ok = drain();
    av_packet_unref(packet.get());
    if (!ok) return;
  }
  if (stopping()) return;
  // Decoders hold pictures back to reorder them; without this flush the last ones of the clip
  // would be lost.
  avcodec_send_packet(c.video.get(), nullptr);
  if (!drain()) return;
  if (decoded == 0) {
    Fail(brokenPackets ? "its data is damaged (" + AvError(-brokenPackets) + ")" : "no picture could be decoded");
    return;
  }
  {
    // Set under one lock, so whoever sees finished() turn true also reads the right end time. A
    // file cut short keeps the state Ready and only leaves a text in m_Error, which lets the
    // queued pictures still play.
    std::lock_guard lock(m_Mutex);
    m_DecodingDone = true;
    m_EndTime = lastTime + lastDuration;
    if (brokenPackets) m_Error = "its data ends early (" + AvError(-brokenPackets) + ")";
  }
  m_Changed.notify_all();
}

// Blocks the worker while kQueueFrames pictures are waiting, which bounds memory. TakeFrame making
// room or the destructor wakes it; false means stop, and the frame is dropped.
bool VideoDecoder::PushFrame(VideoFrame frame) {
  std::unique_lock lock(m_Mutex);
  m_Changed.wait(lock, [this] { return m_Stop || m_Frames.size() < kQueueFrames; });
  if (m_Stop) return false;
  m_Frames.push_back(std::move(frame));
  lock.unlock();
  m_Changed.notify_all();
  return true;
}

VideoDecoder::State VideoDecoder::state() const {
  std::lock_guard lock(m_Mutex);
  return m_State;
}

std::string VideoDecoder::error() const {
  std::lock_guard lock(m_Mutex);
  return m_Error;
}

VideoInfo VideoDecoder::info() const {
  std::lock_guard lock(m_Mutex);
  return m_Info;
}

bool VideoDecoder::WaitUntilOpened(double timeoutSeconds) {
  // The condition is tested before sleeping, so a state change that came earlier is not missed,
  // and again at the timeout to give the result.
  std::unique_lock lock(m_Mutex);
  return m_Changed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                            [this] { return m_State != State::Opening; });
}

std::vector<float> VideoDecoder::TakeAudio() {
  std::lock_guard lock(m_Mutex);
  return std::exchange(m_Audio, {});
}

// With frames at 0.000, 0.033 and 0.067 queued, time 0.040 drops the first, returns the second and
// leaves the third. That remaining frame lies in the future, which proves that no newer one is due
// and ends the wait.
std::optional<VideoFrame> VideoDecoder::TakeFrame(double time, Wait wait, double timeoutSeconds) {
  constexpr double kEpsilon = 1e-6;
  // One deadline for the whole call, so repeated wakeups do not extend the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  std::optional<VideoFrame> newest;
  std::unique_lock lock(m_Mutex);
  while (true) {
    bool took = false;
    while (!m_Frames.empty() && m_Frames.front().time <= time + kEpsilon) {
      newest = std::move(m_Frames.front());
      m_Frames.pop_front();
      took = true;
    }
    if (took) m_Changed.notify_all();  // room for the decoder
    if (!m_Frames.empty() || m_DecodingDone || wait == Wait::No) break;
    // On a timeout a frame taken in an earlier round is still returned.
    if (m_Changed.wait_until(lock, deadline) == std::cv_status::timeout) break;
  }
  return newest;
}

// Also true after a failure once the queue is empty, while endTime() may still be 0, so check
// state() first.
bool VideoDecoder::finished() const {
  std::lock_guard lock(m_Mutex);
  return m_DecodingDone && m_Frames.empty();
}

double VideoDecoder::endTime() const {
  std::lock_guard lock(m_Mutex);
  return m_EndTime;
}

}  // namespace engine
