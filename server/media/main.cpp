// quorvia-content-media --content DIR --font TTF --codepoints SCSS --espeak PROGRAM --sox PROGRAM
//                       [--text-font TTF] [--icons DIR]
// Makes the media files that the pack's documents refer to, under DIR/media: pictures drawn from
// the icon font, spoken words and passages from the speech synthesiser, videos of a picture
// with a growing progress bar while its words are said, and videos of a letter or digit being
// written (in the text font) while it is said. A file is made again only when what
// it is made from changed (DIR/media/.manifest remembers that). With --icons it also paints the
// app's category pictures for the pack's categories into that folder.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoWriter.h"
#include "server/media/GlyphPainter.h"
#include "server/media/MediaList.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using quorvia::server::media::MediaItem;
using quorvia::server::media::MediaKind;

struct Options {
  fs::path content, font, codepoints, espeak, sox, textFont, icons;
};

// Runs a program and waits for it; true only for a normal exit with status 0. The first argument
// must be a path, as posix_spawn does not search PATH.
bool run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // The pointers refer to the strings in `arguments`, which outlive the call. The list has to end
  // with a null pointer.
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // Waits for this child by its id, so workers running side by side do not collect each other's
  // programs. A wait interrupted by a signal is taken up again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Synthesises to WAV, then encodes Ogg Vorbis; the words are one argument, never a shell's input.
bool speak(const Options& options, const MediaItem& item, const fs::path& file) {
  // Both partial files sit beside the target, so the final rename stays in one folder and the
  // target's name never shows a half-written file.
  const fs::path wave = file.string() + ".part.wav";
  const fs::path encoded = file.string() + ".part.ogg";
  std::string words = item.text;
  // Text that begins with a dash would be read as an option by the synthesiser; a leading space
  // prevents that.
  if (words.starts_with('-')) words.insert(0, " ");
  // The encoder runs only when the synthesiser succeeded. It picks the output format from the
  // file's ending, hence ".part.ogg" and not a bare ".part".
  const bool made = run({options.espeak.string(), "-v", item.voice, "-w", wave.string(), words}) &&
                    run({options.sox.string(), "-q", wave.string(), "-r", "22050", encoded.string()});
  std::error_code error;
  fs::remove(wave, error);
  if (made) fs::rename(encoded, file, error);
  if (!made || error) fs::remove(encoded, error);
  return made && !error;
}

constexpr int videoFramesPerSecond = 15;
constexpr int videoBarHeight = 16;
constexpr double videoTailSeconds = 0.6;

// The share of a writing video over which the writing appears; the rest holds it, so that the
// last pictures show it whole.
constexpr double writingShare = 0.6;

// The words said over the picture. A picture comes with a bar along the bottom that fills as the
// video plays; a writing appears from left to right.
bool makeVideo(const Options& options, const MediaItem& item, std::vector<uint8_t> picture, const fs::path& file) {
  using quorvia::server::media::GlyphPainter;
  const fs::path wave = file.string() + ".part.wav";
  // "dog.mp4" is written as "dog.mp4.part.mp4", keeping its extension at the end.
  const fs::path encoded = file.string() + ".part" + file.extension().string();
  std::string words = item.text;
  if (words.starts_with('-')) words.insert(0, " ");
  int32_t channels = 0, frequency = 0;
  std::vector<float> sound;
  std::string error;
  // An empty picture, from an unknown glyph, a missing text font or a painter that is not ready,
  // fails here before any program is started.
  bool made = !picture.empty() && run({options.espeak.string(), "-v", item.voice, "-w", wave.string(), words}) &&
              engine::VideoDecoder::decodeAudio(wave.string(), channels, frequency, sound, error);
  std::error_code ignored;
  fs::remove(wave, ignored);
  if (made) {
    // The samples of all channels lie in one array, so a sound frame is one sample per channel.
    const int32_t soundFrames = static_cast<int32_t>(sound.size() / static_cast<size_t>(channels));
    const double seconds = static_cast<double>(soundFrames) / frequency + videoTailSeconds;
    // The length follows the speech plus a short tail. 33075 sound frames at 22050 Hz last 1.5
    // seconds, 2.1 with the tail; 2.1 * 15 = 31.5 is cut to 31, and one more makes 32 pictures.
    const int frames = static_cast<int>(seconds * videoFramesPerSecond) + 1;
    engine::VideoWriter writer;
    made = writer.open(encoded.string(), GlyphPainter::photoWidth, GlyphPainter::photoHeight, videoFramesPerSecond,
                       frequency, channels) &&
           writer.writeSound(sound.data(), soundFrames);
    const int pitch = GlyphPainter::photoWidth * 4;
    const bool writing = item.kind == MediaKind::WritingVideo;
    // Of 32 pictures the writing takes 19 and the other 13 hold it. The lower bound keeps the
    // division below from being by zero.
    const int writingFrames = std::max(1, static_cast<int>(frames * writingShare));
    for (int f = 0; made && f < frames; ++f) {
      // Each picture starts from a fresh copy, since the steps below paint over it.
      std::vector<uint8_t> pixels = picture;
      if (writing) {
        // With 19 writing pictures the first shows 640 * 1 / 19 = 33 columns and the 19th all 640;
        // the minimum keeps it there afterwards.
        const int shown = GlyphPainter::photoWidth * std::min(f + 1, writingFrames) / writingFrames;
        for (int y = 0; y < GlyphPainter::photoHeight; ++y) {
          // White hides the part not yet written because the card itself is white; 255 in the
          // fourth byte keeps it opaque.
          std::fill(pixels.begin() + y * pitch + shown * 4, pixels.begin() + (y + 1) * pitch, uint8_t{255});
        }
      } else {
        // Adding one lets the bar reach the full width on the last picture: with 32 pictures it
        // grows by 20 columns each time, from 20 to 640.
        const int filled = GlyphPainter::photoWidth * (f + 1) / frames;
        for (int y = GlyphPainter::photoHeight - videoBarHeight; y < GlyphPainter::photoHeight; ++y) {
          std::fill_n(pixels.begin() + y * pitch, filled * 4, uint8_t{255});
        }
      }
      made = writer.write(pixels.data(), pitch);
    }
    // close() stands first so that it runs even when an earlier step failed.
    made = writer.close() && made;
  }
  if (made) fs::rename(encoded, file, ignored);
  if (!made || ignored) fs::remove(encoded, ignored);
  return made && !ignored;
}

// A missing manifest gives an empty map, which makes every item due.
std::map<std::string, std::string> readManifest(const fs::path& file) {
  std::map<std::string, std::string> entries;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Only the first tab separates, so a description may contain tabs itself.
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) entries[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return entries;
}

bool writeManifest(const fs::path& file, const std::map<std::string, std::string>& entries) {
  const fs::path partial = file.string() + ".part";
  {
    // The inner block closes the stream before the rename, so the text has been handed over by the
    // time the file takes its final name.
    std::ofstream out(partial, std::ios::trunc);
    for (const auto& [path, description] : entries) out << path << '\t' << description << '\n';
    if (!out) return false;
  }
  std::error_code error;
  fs::rename(partial, file, error);
  return !error;
}

int usage() {
  std::fprintf(stderr,
               "usage: quorvia-content-media --content DIR --font TTF --codepoints SCSS --espeak PROGRAM --sox PROGRAM"
               " [--text-font TTF] [--icons DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const fs::path value = argv[i + 1];
    if (name == "--content") options.content = value;
    else if (name == "--font") options.font = value;
    else if (name == "--codepoints") options.codepoints = value;
    else if (name == "--espeak") options.espeak = value;
    else if (name == "--sox") options.sox = value;
    else if (name == "--text-font") options.textFont = value;
    else if (name == "--icons") options.icons = value;
    else return usage();
  }
  if (options.content.empty() || options.font.empty() || options.codepoints.empty() || options.espeak.empty() ||
      options.sox.empty()) {
    return usage();
  }

  try {
    std::vector<std::string> problems;
    const std::vector<MediaItem> items = quorvia::server::media::listMedia(options.content, problems);
    const fs::path folder = options.content / "media";
    const fs::path manifestFile = folder / ".manifest";
    const auto previous = readManifest(manifestFile);

    // Holds pointers into `items`, which is const and outlives the workers, so they stay valid.
    std::vector<const MediaItem*> due;
    std::map<std::string, std::string> manifest;
    for (const auto& item : items) {
      const auto found = previous.find(item.path);
      std::error_code error;
      // An item is kept only if its description is unchanged and its file still exists, so
      // deleting a file is enough to have it made again. Fonts and colours are not part of the
      // description; changing those alone remakes nothing.
      if (found != previous.end() && found->second == item.description() && fs::exists(folder / item.path, error)) {
        // The new manifest starts with the kept items only, so entries the documents no longer
        // mention drop out of it.
        manifest[item.path] = item.description();
      } else {
        // Folders are made here, before the threads start. A failure shows later, when the file
        // cannot be made.
        fs::create_directories((folder / item.path).parent_path(), error);
        due.push_back(&item);
      }
    }

    quorvia::server::media::GlyphPainter painter(options.font, options.codepoints, options.textFont);
    // Not fatal: speech needs no painter and is still made.
    if (!painter.ready()) problems.push_back("the icon font or its code points could not be read");
    // One lock guards the painter, the manifest and the problems.
    std::mutex lock;
    std::atomic<size_t> next{0};
    const auto work = [&] {
      // The atomic counter hands each index to exactly one worker, so no two threads write the
      // same file.
      for (size_t index = next++; index < due.size(); index = next++) {
        const MediaItem& item = *due[index];
        const fs::path file = folder / item.path;
        bool made = false;
        if (item.kind == MediaKind::Speech) {
          made = speak(options, item, file);
        } else if (item.kind == MediaKind::Video || item.kind == MediaKind::WritingVideo) {
          std::vector<uint8_t> picture;
          if (painter.ready()) {
            // Held only while the picture is drawn; synthesis and encoding in makeVideo() run in
            // parallel, outside the lock.
            std::lock_guard guard(lock);
            picture = item.kind == MediaKind::Video ? painter.photoPixels(item.glyph)
                                                    : painter.writtenPixels(item.text);
          }
          made = makeVideo(options, item, std::move(picture), file);
        } else if (painter.ready()) {
          std::lock_guard guard(lock);  // the font renderer is not made for threads
          const fs::path partial = file.string() + ".part.png";
          made = painter.paint(item.glyph, item.kind == MediaKind::Photo, partial);
          std::error_code error;
          if (made) fs::rename(partial, file, error);
          made = made && !error;
        }
        // The mutex is not recursive. The guards above sit in inner blocks and have let go by now;
        // widening one of them to reach this line would deadlock.
        std::lock_guard guard(lock);
        // A failed item stays out of the manifest and is therefore tried again on the next run.
        if (made) manifest[item.path] = item.description();
        else problems.push_back(item.path + ": could not be made (" + item.description() + ")");
      }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency() may return 0 when the number is unknown; the minimum still gives two
    // workers.
    const unsigned count = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    // After the join this thread alone uses the manifest, the problems and the painter, so no lock
    // is taken below.
    for (auto& worker : workers) worker.join();

    if (!writeManifest(manifestFile, manifest)) problems.push_back("the manifest could not be written");
    // These pictures are not in the manifest and are painted anew on every run.
    if (!options.icons.empty() && painter.ready()) {
      for (const auto& icon : quorvia::server::media::listContentIcons(options.content, problems)) {
        const fs::path file = options.icons / icon.path;
        const fs::path partial = file.string() + ".part.png";
        std::error_code error;
        // Categories become badges of 512 pixels, the default photo a 640 by 400 card.
        fs::create_directories(file.parent_path(), error);
        const bool made = icon.kind == MediaKind::Photo ? painter.paint(icon.glyph, true, partial)
                                                        : painter.paintCategoryIcon(icon.glyph, partial);
        if (made) fs::rename(partial, file, error);
        if (!made || error) problems.push_back(file.string() + ": could not be painted (" + icon.description() + ")");
      }
    }
    std::printf("quorvia-content-media: %zu files, %zu made\n", items.size(), due.size());
    for (const auto& problem : problems) std::fprintf(stderr, "quorvia-content-media: %s\n", problem.c_str());
    // A single problem makes the exit status 1, though the files that did succeed stay in place
    // and in the manifest.
    return problems.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorvia-content-media: %s\n", error.what());
    return 1;
  }
}
