// kolpin_media_tool: renders MIDI files through the media service, compares renderings, or plays
// one in real time.
//   render [--wav OUT] FILE...   length, RMS and peak of each piece, rendered without a device
//                                one after the other, as a game changes tracks; with --wav the
//                                whole rendering is written to OUT
//   compare A.wav B.wav          level of each second and band spectrum of B against A
//   play FILE SECONDS            plays and loops FILE on the sound server as the game does
//   load FILE...                 what each piece would cost the player (events, the busiest
//                                second, the fastest tempo) and whether the game plays it
//   effects FOLDER SECONDS [N]   plays the sound effects FOLDER/*.wav from the sound server's
//                                cache as the game does, one after the other, N a second (2)
// Before the files, render and play take the synthesizer settings to try: --rate HZ,
// --interp 0|1|4|7, --polyphony N, --reverb 0|1, --period FRAMES (FluidSynth's drivers),
// --request FRAMES and --queue FRAMES (the sound server's stream), --soundfont FILE.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio/media_service.h"
#include "audio/midi_load.h"
#include "audio/render_compare.h"
#include "audio/sound_effects.h"
#include "audio/wav_file.h"
#include "platform/platform.h"

namespace {

std::string status_of(kolpin::MediaService& service, const std::string& alias) {
    char reply[25];
    if (service.command("status " + alias + " mode", reply, sizeof reply) != 0)
        return "";
    return reply;
}

int render(const std::vector<std::string>& files, const kolpin::MediaOptions& options,
           const std::string& wav) {
    kolpin::MediaService service("", options);
    const int block = 64;
    std::vector<float> left(block), right(block);
    kolpin::StereoSound sound;
    sound.rate = service.sample_rate();
    int failures = 0;
    for (const std::string& file : files) {
        if (service.command("open \"" + file + "\" alias piece", nullptr, 0) != 0 ||
            service.command("play piece from 0", nullptr, 0) != 0) {
            std::printf("%s: cannot open\n", file.c_str());
            ++failures;
            continue;
        }
        double sum = 0.0, peak = 0.0;
        long frames = 0, clipped = 0;
        // Loudness of each whole second, to show gaps and bursts.
        double second_sum = 0.0, quietest = 1e9, loudest = 0.0;
        const long second = long(service.sample_rate());
        const long limit = long(service.sample_rate() * 600);
        while (status_of(service, "piece") == "playing" && frames < limit) {
            service.render(left.data(), right.data(), block);
            for (int i = 0; i < block; ++i) {
                for (float v : {left[i], right[i]}) {
                    sum += double(v) * v;
                    second_sum += double(v) * v;
                    peak = std::max(peak, double(std::fabs(v)));
                    if (std::fabs(v) >= 1.0f)
                        ++clipped;
                }
            }
            if (!wav.empty()) {
                sound.left.insert(sound.left.end(), left.begin(), left.end());
                sound.right.insert(sound.right.end(), right.begin(), right.end());
            }
            frames += block;
            if (frames % second < block) {
                double window = std::sqrt(second_sum / double(2 * second));
                quietest = std::min(quietest, window);
                loudest = std::max(loudest, window);
                second_sum = 0.0;
            }
        }
        service.command("close piece", nullptr, 0);
        double rms = std::sqrt(sum / double(2 * std::max(frames, 1L)));
        std::printf(
            "%s: %.2f s, RMS %.4f (%.1f dBFS), peak %.4f (%.1f dBFS), %ld clipped samples,"
            " RMS of each second %.1f to %.1f dBFS\n",
            file.c_str(), double(frames) / service.sample_rate(), rms, 20 * std::log10(rms + 1e-12),
            peak, 20 * std::log10(peak + 1e-12), clipped, 20 * std::log10(quietest + 1e-12),
            20 * std::log10(loudest + 1e-12));
    }
    if (!wav.empty() && !kolpin::write_wav(wav, sound)) {
        std::printf("%s: cannot write\n", wav.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

int compare(const std::string& reference, const std::string& other) {
    kolpin::StereoSound a, b;
    for (auto [path, sound] : {std::pair{&reference, &a}, std::pair{&other, &b}}) {
        if (!kolpin::read_wav(*path, *sound)) {
            std::printf("%s: not a rendering of this tool\n", path->c_str());
            return 2;
        }
    }
    const kolpin::Comparison result =
        kolpin::compare(kolpin::profile_of(a), kolpin::profile_of(b), kolpin::Tolerance{});
    std::printf("%s against %s:\n%s", other.c_str(), reference.c_str(), result.report.c_str());
    return result.within ? 0 : 1;
}

int play(const std::string& file, double seconds, const kolpin::MediaOptions& options) {
    kolpin::MediaService service(".", options);
    if (service.command("open \"" + file + "\" alias piece", nullptr, 0) != 0) {
        std::printf("%s: cannot open (no sound output or no such file)\n", file.c_str());
        return 1;
    }
    service.command("play piece from 0", nullptr, 0);
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int restarts = 0;
    // Polls like the game loop does: once a turn, one step of the game's clock.
    while (std::chrono::steady_clock::now() < end) {
        if (status_of(service, "piece") == "stopped") {
            service.command("play piece from 0", nullptr, 0);
            ++restarts;
        }
        std::this_thread::sleep_for(std::chrono::nanoseconds(kolpin::tick_step_ns));
    }
    service.command("stop piece", nullptr, 0);
    service.command("close piece", nullptr, 0);
    std::printf("%s: played %.1f s, %d restarts\n", file.c_str(), seconds, restarts);
    return 0;
}

int load(const std::vector<std::string>& files) {
    int refused = 0;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> data((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
        const kolpin::MidiLoad load = kolpin::measure_load(data);
        const std::string refusal = kolpin::why_refused(load);
        std::printf(
            "%s: %zu events in %.1f s, at most %.0f in one second; fastest tempo %.0f"
            " us per quarter note; %s%s\n",
            file.c_str(), load.events, load.seconds, load.busiest_second, load.fastest_tempo_us,
            refusal.empty() ? "played" : "refused: ", refusal.c_str());
        refused += refusal.empty() ? 0 : 1;
    }
    return refused == 0 ? 0 : 1;
}

int effects(const std::string& folder, double seconds, double per_second) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".wav")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    kolpin::SoundEffects sounds(folder, names);
    if (names.empty() || per_second <= 0.0 || !sounds.start()) {
        std::printf("%s: no sounds, or no sound server\n", folder.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto upload_limit = Clock::now() + std::chrono::seconds(10);
    while (sounds.uploaded().size() < names.size() && Clock::now() < upload_limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (sounds.uploaded().size() < names.size()) {
        std::printf("%s: the sound server took %zu of %zu sounds\n", folder.c_str(),
                    sounds.uploaded().size(), names.size());
        return 1;
    }
    const auto start = Clock::now();
    const auto gap = std::chrono::duration<double>(1.0 / per_second);
    long played = 0;
    for (auto next = start; next < start + std::chrono::duration<double>(seconds);
         next += std::chrono::duration_cast<Clock::duration>(gap)) {
        std::this_thread::sleep_until(next);
        sounds.play(names[size_t(played) % names.size()], 1.0);
        ++played;
    }
    std::printf("%s: played %ld sounds in %.1f s\n", folder.c_str(), played, seconds);
    return 0;
}

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s render [SETTINGS] [--wav OUT] FILE... | compare A.wav B.wav |"
                 " play [SETTINGS] FILE SECONDS | load FILE... | effects FOLDER SECONDS [N]\n",
                 program);
    return 2;
}

// Takes a synthesizer setting at argv[i] (and its value), or returns false.
bool take_setting(int argc, char** argv, int& i, kolpin::MediaOptions& options) {
    if (i + 1 >= argc)
        return false;
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--rate")
        options.sample_rate = std::atof(value);
    else if (name == "--interp")
        options.interpolation = std::atoi(value);
    else if (name == "--polyphony")
        options.polyphony = std::atoi(value);
    else if (name == "--reverb")
        options.reverb = std::atoi(value) != 0;
    else if (name == "--soundfont")
        options.soundfont = value;
    else if (name == "--period")
        options.period_size = std::atoi(value);
    else if (name == "--request")
        options.stream_request = std::atoi(value);
    else if (name == "--queue")
        options.stream_queue = std::atoi(value);
    else
        return false;
    ++i;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    kolpin::MediaOptions options;
    std::string wav;
    std::vector<std::string> words;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wav") == 0 && i + 1 < argc)
            wav = argv[++i];
        else if (!take_setting(argc, argv, i, options))
            words.push_back(argv[i]);
    }
    if (mode == "render" && !words.empty()) {
        options.audio_output = false;
        return render(words, options, wav);
    }
    if (mode == "load" && !words.empty())
        return load(words);
    if (mode == "compare" && words.size() == 2)
        return compare(words[0], words[1]);
    if (mode == "play" && words.size() == 2 && wav.empty())
        return play(words[0], std::atof(words[1].c_str()), options);
    if (mode == "effects" && (words.size() == 2 || words.size() == 3))
        return effects(words[0], std::atof(words[1].c_str()),
                       words.size() == 3 ? std::atof(words[2].c_str()) : 2.0);
    return usage(argv[0]);
}
