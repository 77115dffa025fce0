// WriteVideo: libavformat's mp4 muxer with the native mpeg4 and aac encoders.
#include "tools/content_gen/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>
#include <system_error>

namespace content_gen {
namespace {

// Encodes drawn RGBA frames and optional interleaved stereo samples into an mp4. WriteVideo checks
// the size, sets up an Output with its encoders, writes the header, lets EncodeAll feed both
// tracks, then writes the trailer and renames the temp file into place. Errors travel as text, an
// empty string meaning success, and each step runs only while the text is empty. The order is
// fixed by the muxer: streams before the header, packets after it, the trailer last.
constexpr int kAudioRate = 44100;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Owns the FFmpeg objects of one clip. The pointers start null, so the destructor can run after a
// failure at any step. The two streams are not freed here because they belong to the format
// context. Pass it by reference: a copy would free the same objects twice.
struct Output {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  ~Output() {
    av_packet_free(&packet);
    sws_freeContext(scaler);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (format) {
      // The file handle is reached through the context, so it is closed first.
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

// Adds a stream and opens its encoder. Both results go straight into the caller's Output, which
// frees them if a later step fails.
std::string OpenEncoder(Output& o, AVCodecID id, AVCodecContext** out, AVStream** stream,
                        const std::function<void(AVCodecContext*)>& configure) {
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!codec) return std::string("no ") + avcodec_get_name(id) + " encoder in this FFmpeg";
  *stream = avformat_new_stream(o.format, nullptr);
  *out = avcodec_alloc_context3(codec);
  if (!*stream || !*out) return "out of memory";
  // Settings must be in place before avcodec_open2, which fixes them.
  configure(*out);
  (*out)->thread_count = 1;  // the same bytes on every machine
  (*out)->flags |= AV_CODEC_FLAG_BITEXACT;
  // Containers such as mp4 keep the codec headers once for the stream, not in the packets.
  if (o.format->oformat->flags & AVFMT_GLOBALHEADER) (*out)->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  int rc = avcodec_open2(*out, codec, nullptr);
  if (rc < 0) return std::string("the ") + codec->name + " encoder does not open: " + AvError(rc);
  // Copied only after opening, because the encoder fills in its header data then.
  rc = avcodec_parameters_from_context((*stream)->codecpar, *out);
  if (rc < 0) return "stream parameters: " + AvError(rc);
  (*stream)->time_base = (*out)->time_base;
  return "";
}

// Sends one frame (null: flush) and writes every packet the encoder hands back.
std::string Encode(Output& o, AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
  int rc = avcodec_send_frame(codec, frame);
  if (rc < 0) return "encoding: " + AvError(rc);
  while (true) {
    rc = avcodec_receive_packet(codec, o.packet);
    // Neither is a failure: the encoder wants another frame, or the flush is complete.
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return "";
    if (rc < 0) return "encoding: " + AvError(rc);
    // The muxer may replace the requested time base when the header is written. Frame 12 at 1/24 s
    // would become 6000 in a stream counting 1/12000 s.
    av_packet_rescale_ts(o.packet, codec->time_base, stream->time_base);
    o.packet->stream_index = stream->index;
    // Takes over the packet's data and leaves the packet blank, ready for the next round.
    rc = av_interleaved_write_frame(o.format, o.packet);
    if (rc < 0) return "writing: " + AvError(rc);
  }
}

std::string EncodeAll(Output& o, const VideoSpec& spec, const FrameSource& frames, const std::vector<float>& stereo) {
  AVFrame* picture = av_frame_alloc();
  AVFrame* sound = av_frame_alloc();
  std::unique_ptr<AVFrame, void (*)(AVFrame*)> pictureGuard(picture, [](AVFrame* f) { av_frame_free(&f); });
  std::unique_ptr<AVFrame, void (*)(AVFrame*)> soundGuard(sound, [](AVFrame* f) { av_frame_free(&f); });
  picture->format = AV_PIX_FMT_YUV420P;
  picture->width = spec.width;
  picture->height = spec.height;
  if (av_frame_get_buffer(picture, 0) < 0) return "out of memory";

  // Counts left-right pairs: 4 s at 44100 Hz is 352800 floats but 176400 pairs.
  const int64_t soundFrames = int64_t(stereo.size() / 2);
  int64_t soundAt = 0;
  int pictureAt = 0;
  // Without an audio encoder the sound counts as done from the start, which also keeps the time
  // comparison below from touching a null o.audio.
  bool pictureDone = false, soundDone = !o.audio;
  while (!pictureDone || !soundDone) {
    // Picture or sound, whichever is earlier, so the muxer interleaves them closely.
    bool takePicture = !pictureDone && (soundDone || av_compare_ts(pictureAt, o.video->time_base, soundAt,
                                                                   o.audio->time_base) <= 0);
    // At 24 fps, picture 1 is due at sample 1837.5. With sound frames of 1024 samples the order is
    // picture 0, two sound frames up to sample 2048, then picture 1.
    if (takePicture) {
      // The done flag is set before the flush, so each encoder is flushed once.
      if (pictureAt >= spec.frames) {
        pictureDone = true;
        if (std::string e = Encode(o, o.video, o.videoStream, nullptr); !e.empty()) return e;
        continue;
      }
      std::vector<uint8_t> rgba = frames(pictureAt);
      // sws_scale reads width × height × 4 bytes, so a shorter buffer must not reach it.
      if (rgba.size() != size_t(spec.width) * size_t(spec.height) * 4) return "a frame of the wrong size was drawn";
      // The encoder may still hold the previous picture's buffer; this gives the frame a buffer of
      // its own before it is overwritten.
      if (av_frame_make_writable(picture) < 0) return "out of memory";
      const uint8_t* src[1] = {rgba.data()};
      int srcStride[1] = {spec.width * 4};
      sws_scale(o.scaler, src, srcStride, 0, spec.height, picture->data, picture->linesize);
      picture->pts = pictureAt++;
      if (std::string e = Encode(o, o.video, o.videoStream, picture); !e.empty()) return e;
    } else {
      if (soundAt >= soundFrames) {
        soundDone = true;
        if (std::string e = Encode(o, o.audio, o.audioStream, nullptr); !e.empty()) return e;
        continue;
      }
      // A frame size of 0 means the encoder takes any length.
      const int size = o.audio->frame_size > 0 ? o.audio->frame_size : 1024;
      // Unref also clears the frame's fields, so they are all set again for the new buffer.
      av_frame_unref(sound);
      sound->format = o.audio->sample_fmt;
      sound->nb_samples = size;
      sound->sample_rate = kAudioRate;
      av_channel_layout_copy(&sound->ch_layout, &o.audio->ch_layout);
      if (av_frame_get_buffer(sound, 0) < 0) return "out of memory";
      auto* left = reinterpret_cast<float*>(sound->data[0]);
      auto* right = reinterpret_cast<float*>(sound->data[1]);
      // Splits the interleaved pairs into one plane per channel. For 176400 pairs in frames of
      // 1024, the 173rd frame holds 272 real samples and 752 zeros.
      for (int i = 0; i < size; ++i) {
        int64_t at = soundAt + i;
        left[i] = at < soundFrames ? stereo[size_t(at) * 2] : 0.0f;  // the last frame is padded
        right[i] = at < soundFrames ? stereo[size_t(at) * 2 + 1] : 0.0f;
      }
      sound->pts = soundAt;
      soundAt += size;
      if (std::string e = Encode(o, o.audio, o.audioStream, sound); !e.empty()) return e;
    }
  }
  return "";
}

}  // namespace

std::string WriteVideo(const std::filesystem::path& path, const VideoSpec& spec, const FrameSource& frames,
                       const std::vector<float>& stereo) {
  const std::string what = path.filename().string() + ": ";
  // Both sides must be even because YUV 4:2:0 stores colour at half the width and height.
  if (spec.width <= 0 || spec.height <= 0 || spec.width % 2 || spec.height % 2 || spec.fps <= 0 || spec.frames <= 0)
    return what + "bad video size or length";
  // The temp file sits beside the target, so the final rename stays within one folder.
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);

  // The encoders' own chatter (rate statistics) is not news; errors come back as text.
  av_log_set_level(AV_LOG_ERROR);
  std::string error;
  {
    // The inner block ends the Output's life, and so closes the file, before the rename or removal
    // below.
    Output o;
    // The format is named outright because the .tmp ending would not reveal it.
    if (avformat_alloc_output_context2(&o.format, nullptr, "mp4", temp.string().c_str()) < 0 || !o.format)
      return what + "no mp4 muxer in this FFmpeg";
    o.format->flags |= AVFMT_FLAG_BITEXACT;
    error = OpenEncoder(o, AV_CODEC_ID_MPEG4, &o.video, &o.videoStream, [&](AVCodecContext* c) {
      c->width = spec.width;
      c->height = spec.height;
      c->time_base = {1, spec.fps};
      c->framerate = {spec.fps, 1};
      c->pix_fmt = AV_PIX_FMT_YUV420P;
      // A keyframe every half second: every 12 frames at 24 fps.
      c->gop_size = spec.fps / 2;
      c->max_b_frames = 0;
      c->flags |= AV_CODEC_FLAG_QSCALE;  // constant quality: flat colours stay clean
      c->global_quality = FF_QP2LAMBDA * 3;
    });
    // Empty samples leave o.audio null and give a clip with no sound track.
    if (error.empty() && !stereo.empty()) {
      error = OpenEncoder(o, AV_CODEC_ID_AAC, &o.audio, &o.audioStream, [](AVCodecContext* c) {
        // One float plane per channel, the layout EncodeAll fills.
        c->sample_fmt = AV_SAMPLE_FMT_FLTP;
        c->sample_rate = kAudioRate;
        AVChannelLayout stereoLayout = AV_CHANNEL_LAYOUT_STEREO;
        av_channel_layout_copy(&c->ch_layout, &stereoLayout);
        c->bit_rate = 96000;
        c->time_base = {1, kAudioRate};
      });
    }
    if (error.empty()) {
      o.scaler = sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGBA, spec.width, spec.height, AV_PIX_FMT_YUV420P,
                                SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
      o.packet = av_packet_alloc();
      if (!o.scaler || !o.packet) error = "out of memory";
    }
    if (error.empty()) {
      // Opened only once the encoders and scaler are ready, so a failure before this creates no
      // file.
      int rc = avio_open(&o.format->pb, temp.string().c_str(), AVIO_FLAG_WRITE);
      if (rc < 0) error = "cannot open " + temp.string() + ": " + AvError(rc);
    }
    if (error.empty()) {
      int rc = avformat_write_header(o.format, nullptr);
      if (rc < 0) error = "writing the header: " + AvError(rc);
    }
    if (error.empty()) error = EncodeAll(o, spec, frames, stereo);
    if (error.empty()) {
      // Both encoders have been flushed by now; the trailer completes the index that players need.
      int rc = av_write_trailer(o.format);
      if (rc < 0) error = "writing the index: " + AvError(rc);
    }
  }
  if (error.empty()) {
    // Until this point an existing clip at the target path is untouched, so a failed encoding does
    // not damage it.
    std::filesystem::rename(temp, path, ec);
    if (ec) error = "cannot move the clip into place: " + ec.message();
  }
  if (!error.empty()) {
    std::filesystem::remove(temp, ec);
    return what + error;
  }
  return "";
}

}  // namespace content_gen
