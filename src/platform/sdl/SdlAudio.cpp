/*
 * Synthesises a tone for each clip from its name and length, and mixes the playing tones into an
 * SDL audio device. StartAudio opens the device and installs a back end that forwards calls to a
 * SynthMixer, which caches tones and keeps a list of voices. SDL's audio thread pulls sound
 * through Callback and Mix, so voices and source states are touched only under the mixer's mutex_.
 * The mixer must exist before the device is unpaused and must outlive it. StopAudio closes the
 * device and, if ours is still the installed back end, puts the earlier one back.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/log/Log.h"

namespace platform::sdl {

// ---------------------------------------------------------------------------------------------
// Synthesis

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The hash picks pitch, glide, key and tempo, so a clip name sounds the same on every run.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::int64_t ClipFrames(float length, int sampleRate) {
    // A clip registered with a broken length plays nothing rather than sizing a buffer from it.
    if (!std::isfinite(length) || length <= 0.f) return 0;
    // Half a second at 48000 Hz gives 24000 frames; a positive length below half a frame rounds to
    // 0 and counts as empty too.
    return std::llround(static_cast<double>(length) * sampleRate);
}

double NoteHz(double baseHz, int semitones) { return baseHz * std::pow(2.0, semitones / 12.0); }

// Adds one enveloped note (fundamental with a soft octave) into out[start, start + length).
void AddNote(std::vector<float>& out, std::size_t start, std::size_t length, double hz, float amplitude, double attack,
             double release, double decay, int rate) {
    // A note reaching past the buffer is cut there, but its envelope still follows the full
    // length, so the cut end has not faded out.
    const std::size_t end = std::min(out.size(), start + length);
    for (std::size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) / rate;
        const double left = static_cast<double>(start + length - i) / rate;
        const double envelope = std::min(1.0, t / attack) * std::exp(-decay * t) * std::min(1.0, left / release);
        const double phase = kTwoPi * hz * t;
        const double wave = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        out[i] += static_cast<float>(amplitude * envelope * wave);
    }
}

// A short blip on a major pentatonic note between G4 and E6, steady or gliding up or down.
Tone EffectTone(const AudioClip& clip, std::int64_t frames, int rate) {
    // Needs frames above zero, which SynthesizeTone ensures, because the length in seconds is a
    // divisor below. The hash's digits choose independently: h = 27 gives 4 + 12 = 16 semitones,
    // about 988 Hz, and a glide ratio of 0.75, ending near 741 Hz.
    static constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
    static constexpr double kGlide[] = {1.0, 1.5, 0.75};
    const std::uint32_t h = NameHash(clip.name);
    const int semitones = kPentatonic[h % 5] + 12 * static_cast<int>((h / 5) % 2);
    const double startHz = NoteHz(392.0, semitones);
    const double endRatio = kGlide[(h / 10) % 3];

    Tone tone;
    tone.clipFrames = frames;
    tone.samples.resize(static_cast<std::size_t>(frames));
    const double seconds = static_cast<double>(frames) / rate;
    // Capping both ramps at a quarter of the clip keeps them from overlapping: a 10 ms clip gets
    // 2.5 ms for each.
    const double attack = std::min(0.005, seconds / 4.0);
    const double release = std::min(0.02, seconds / 4.0);
    const double decay = std::log(5.0) / seconds;  // down to a fifth by the end
    double phase = 0.0;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double progress = static_cast<double>(i) / static_cast<double>(frames);
        const double left = static_cast<double>(frames - i) / rate;
        const double envelope = std::min(1.0, t / attack) * std::exp(-decay * t) * std::min(1.0, left / release);
        // Dividing by 1.4, the sum of the three weights, keeps the wave within -1..1.
        const double wave = (std::sin(phase) + 0.3 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase)) / 1.4;
        tone.samples[static_cast<std::size_t>(i)] = static_cast<float>(0.4 * envelope * wave);
        // The phase is summed step by step because the pitch moves; multiplying the current pitch
        // by t would bend the glide.
        phase += kTwoPi * startHz * (1.0 + (endRatio - 1.0) * progress) / rate;
        // Taking off a whole turn leaves the harmonics unchanged, since they use whole multiples
        // of the phase.
        if (phase > kTwoPi) phase -= kTwoPi;
    }
    return tone;
}

// Four bars of eighth-note arpeggios over a held bass. Every note fades to nothing inside its own
// slot, so the phrase repeats without a click.
Tone MusicTone(const AudioClip& clip, std::int64_t frames, int rate) {
    static constexpr int kProgressions[2][4] = {{0, 7, 9, 5}, {0, 9, 5, 7}};  // I-V-vi-IV, I-vi-IV-V
    static constexpr int kArpeggio[8] = {0, 1, 2, 3, 2, 1, 0, 1};             // 3 is the root an octave up
    const std::uint32_t h = NameHash(clip.name);
    // For h = 1234 the key is -1 semitone, the tempo 84 + 23 = 107 bpm, and the progression the
    // first one.
    const int key = static_cast<int>(h % 10) - 5;
    const double bpm = 84.0 + static_cast<double>((h / 10) % 25);
    const int* progression = kProgressions[(h / 250) % 2];

    // An eighth is half a beat, so 30 / bpm seconds: at 90 bpm and 48000 Hz it is 16000 frames,
    // and the phrase of 32 is 512000.
    const std::size_t eighth = static_cast<std::size_t>(std::llround(30.0 / bpm * rate));
    const std::int64_t phraseFrames = static_cast<std::int64_t>(eighth) * 32;

    Tone tone;
    tone.clipFrames = frames;
    // At most one phrase is stored, however long the clip is; clipFrames keeps the real length and
    // MixMono repeats the samples to fill it.
    tone.samples.assign(static_cast<std::size_t>(std::min(frames, phraseFrames)), 0.f);
    for (int bar = 0; bar < 4; ++bar) {
        const int chordRoot = key + progression[bar];
        // In both progressions 9 is the vi chord, the only minor one, so its third is 3 semitones
        // up instead of 4.
        const bool minor = progression[bar] == 9;
        const int chord[4] = {0, minor ? 3 : 4, 7, 12};
        const std::size_t barStart = static_cast<std::size_t>(bar) * 8 * eighth;
        // The bass sounds an octave below the chord's root for the whole bar; AddNote adds to the
        // buffer, so the arpeggio lies on top.
        AddNote(tone.samples, barStart, 8 * eighth, NoteHz(261.63, chordRoot - 12), 0.07f, 0.05, 0.2, 0.6, rate);
        for (int n = 0; n < 8; ++n)
            AddNote(tone.samples, barStart + static_cast<std::size_t>(n) * eighth, eighth,
                    NoteHz(261.63, chordRoot + chord[kArpeggio[n]]), 0.09f, 0.01, 0.05, 3.0, rate);
    }
    // A clip shorter than the phrase cuts a note; fade its end so a loop does not click.
    if (frames < phraseFrames) {
        // About 10 ms, 481 frames at 48000 Hz, or the whole clip if that is shorter. The loop runs
        // backwards from the last sample, which is multiplied by 0.
        const std::size_t fade = std::min(tone.samples.size(), static_cast<std::size_t>(rate / 100 + 1));
        for (std::size_t i = 0; i < fade; ++i)
            tone.samples[tone.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return tone;
}

}  // namespace

Tone SynthesizeTone(const AudioClip& clip, int sampleRate) {
    // The rate is a divisor in the synthesis, so it must not be zero.
    sampleRate = std::max(1, sampleRate);
    const std::int64_t frames = ClipFrames(clip.length, sampleRate);
    if (frames == 0) return {};
    // Searching from position 0 only makes this a prefix test: "BGM_Title" is music, "Title_BGM_"
    // is an effect.
    if (clip.name.rfind("BGM_", 0) == 0) return MusicTone(clip, frames, sampleRate);
    return EffectTone(clip, frames, sampleRate);
}

// ---------------------------------------------------------------------------------------------
// Mixer

SynthMixer::SynthMixer(int sampleRate, int channels)
    : sampleRate_(std::max(1, sampleRate)), channels_(std::max(1, channels)) {
    // Up to 64 voices can be added without reallocating while mutex_ is held, which the audio
    // thread may be waiting for.
    voices_.reserve(64);
}

// Holds its own mutex during synthesis, so two callers asking for the same clip build it once
// while mixing goes on. The frame count is part of the key: one name with two lengths gives two
// tones.
std::shared_ptr<const Tone> SynthMixer::ToneFor(const AudioClip& clip) {
    std::lock_guard lock(tonesMutex_);
    auto key = std::make_pair(clip.name, ClipFrames(clip.length, sampleRate_));
    auto& slot = tones_[key];
    if (!slot) slot = std::make_shared<const Tone>(SynthesizeTone(clip, sampleRate_));
    return slot;
}

void SynthMixer::AddVoice(ObjectId source, const AudioClip& clip, bool loop, bool main, float volume,
                          float volumeScale) {
    // Synthesised before the lock, so the audio thread never waits for it.
    std::shared_ptr<const Tone> tone = ToneFor(clip);
    const std::uint64_t key = Key(source);
    std::lock_guard lock(mutex_);
    SourceState& state = sources_[key];
    state.volume = volume;
    // A source has at most one main voice, so Play replaces it and lifts the pause, while
    // one-shots keep sounding. This happens before the check for an empty clip, so playing an
    // empty clip still ends the old main voice.
    if (main) {
        state.paused = false;
        std::erase_if(voices_, [&](const Voice& v) { return v.source == key && v.main; });
    }
    for (Voice& v : voices_)
        if (v.source == key) {
            // Volume and pause belong to the source, so a new voice also updates those already
            // there; volumeScale stays each voice's own.
            v.volume = volume;
            v.paused = state.paused;
        }
    // An empty clip has nothing to sound; a looping one must not spin on zero frames either.
    if (tone->clipFrames <= 0 || tone->samples.empty()) return;
    Voice voice;
    voice.source = key;
    voice.tone = std::move(tone);
    voice.loop = loop;
    voice.main = main;
    voice.volume = volume;
    voice.volumeScale = volumeScale;
    // A one-shot on a paused source is added silent and waits for the pause to be lifted.
    voice.paused = state.paused;
    voices_.push_back(std::move(voice));
}

void SynthMixer::Play(ObjectId source, const AudioClip& clip, bool loop, float volume) {
    AddVoice(source, clip, loop, true, volume, 1.f);
}

void SynthMixer::PlayOneShot(ObjectId source, const AudioClip& clip, float volume, float volumeScale) {
    AddVoice(source, clip, false, false, volume, volumeScale);
}

void SynthMixer::SetPaused(ObjectId source, bool paused) {
    const std::uint64_t key = Key(source);
    std::lock_guard lock(mutex_);
    // Stored even when nothing is playing, so that a one-shot added later starts paused.
    sources_[key].paused = paused;
    for (Voice& v : voices_)
        if (v.source == key) v.paused = paused;
}

void SynthMixer::Stop(ObjectId source) {
    const std::uint64_t key = Key(source);
    std::lock_guard lock(mutex_);
    // Stop drops main voice and one-shots alike but keeps the source's entry, with the pause
    // cleared so that later one-shots are heard.
    sources_[key].paused = false;
    std::erase_if(voices_, [&](const Voice& v) { return v.source == key; });
}

void SynthMixer::SetVolume(ObjectId source, float volume) {
    const std::uint64_t key = Key(source);
    std::lock_guard lock(mutex_);
    sources_[key].volume = volume;
    for (Voice& v : voices_)
        if (v.source == key) v.volume = volume;
}

void SynthMixer::Release(ObjectId source) {
    const std::uint64_t key = Key(source);
    std::lock_guard lock(mutex_);
    // Unlike Stop this forgets the source itself, so Knows turns false until another call names
    // it.
    sources_.erase(key);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == key; });
}

std::size_t SynthMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    // Paused voices count, and a finished one-shot does until the next mix removes it.
    return voices_.size();
}

bool SynthMixer::Knows(ObjectId source) const {
    std::lock_guard lock(mutex_);
    return sources_.count(Key(source)) != 0;
}

// Adds to what mono already holds, so callers zero it first. The lock is held for one chunk, and a
// volume change is heard from the next chunk on.
void SynthMixer::MixMono(float* mono, int frames) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const float gain = v.volume * v.volumeScale;
        const std::vector<float>& samples = v.tone->samples;
        for (int f = 0; f < frames; ++f) {
            // position runs through the clip, samplePos through the stored samples. With a clip of
            // 1200000 frames and a phrase of 512000, samplePos wraps twice and stands at 176000
            // when the clip ends; a loop then resets both. AddVoice admits no empty tone, so
            // samples[0] exists.
            if (v.position >= v.tone->clipFrames) {
                if (!v.loop) break;
                v.position = 0;
                v.samplePos = 0;
            }
            if (v.samplePos >= samples.size()) v.samplePos = 0;  // music repeats its phrase
            mono[f] += samples[v.samplePos] * gain;
            ++v.samplePos;
            ++v.position;
        }
    }
    // The tone cache still holds every tone, so dropping a voice here frees nothing.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.tone->clipFrames; });
}

namespace {
// About 5 ms at 48000 Hz, small enough for a stack buffer; the lock is released between chunks, so
// other threads can get in.
constexpr int kChunkFrames = 256;
}

void SynthMixer::Mix(float* out, int frames) {
    std::array<float, kChunkFrames> mono;
    for (int done = 0; done < frames; done += kChunkFrames) {
        // The last chunk may be short: 1000 frames are mixed as 256, 256, 256 and 232.
        const int n = std::min(kChunkFrames, frames - done);
        std::fill_n(mono.begin(), n, 0.f);
        MixMono(mono.data(), n);
        for (int f = 0; f < n; ++f) {
            // Voices are simply summed and can exceed full scale together, so the sum is clipped
            // before it is copied to every channel.
            const float s = std::clamp(mono[static_cast<std::size_t>(f)], -1.f, 1.f);
            for (int c = 0; c < channels_; ++c) *out++ = s;
        }
    }
}

void SynthMixer::Mix(std::int16_t* out, int frames) {
    std::array<float, kChunkFrames> mono;
    for (int done = 0; done < frames; done += kChunkFrames) {
        const int n = std::min(kChunkFrames, frames - done);
        std::fill_n(mono.begin(), n, 0.f);
        MixMono(mono.data(), n);
        for (int f = 0; f < n; ++f) {
            const float s = std::clamp(mono[static_cast<std::size_t>(f)], -1.f, 1.f);
            // Scaling by 32767 maps -1..1 to -32767..32767, which cannot overflow 16 bits.
            const auto value = static_cast<std::int16_t>(std::lrint(s * 32767.f));
            for (int c = 0; c < channels_; ++c) *out++ = value;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Device

namespace {

class SdlAudioBackend;
// The running back end, while it is open. Plain pointer: the back end's destructor may run
// during static destruction at exit.
SdlAudioBackend* g_running = nullptr;

// Holds the back end that Start replaced until StopAudio restores or drops it.
std::unique_ptr<AudioBackend>& Previous() {
    static std::unique_ptr<AudioBackend> previous;
    return previous;
}

// Open must succeed before any playback call, since those use mixer_ unchecked; Start installs the
// object only then. Close leaves the mixer alive, so calls arriving afterwards still have a target
// and just make no sound.
class SdlAudioBackend final : public AudioBackend {
public:
    explicit SdlAudioBackend(bool acceptDummy) : acceptDummy_(acceptDummy) {}
    ~SdlAudioBackend() override {
        Close();
        if (g_running == this) g_running = nullptr;
    }

    // Opens the default device; on failure returns why, in words for the log.
    std::string Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return std::string("Audio: no sound (") + SDL_GetError() + "); playing silently";
        // Set at once, so that the destructor also undoes the initialisation when a later step of
        // Open fails.
        subsystem_ = true;
        const char* driver = SDL_GetCurrentAudioDriver();
        driver_ = driver ? driver : "?";
        if (!acceptDummy_ && driver_ == "dummy") return "Audio: only the dummy audio driver; playing silently";

        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioBackend::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Rate and format may differ from the request and are read back from have; the channel
        // count may not, so SDL converts from stereo itself if needed.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE);
        if (device_ != 0 && have.format != AUDIO_F32SYS && have.format != AUDIO_S16SYS) {
            // A format we do not mix: let SDL convert from float instead.
            SDL_CloseAudioDevice(device_);
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        }
        if (device_ == 0) return std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently";
        int16_ = have.format == AUDIO_S16SYS;
        // Built from the rate the device really runs at; with the requested one, pitch and length
        // would be off whenever the two differ.
        mixer_ = std::make_unique<SynthMixer>(have.freq, have.channels);
        SDL_PauseAudioDevice(device_, 0);  // the callback starts only now that the mixer exists
        return {};
    }

    void Close() {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);  // waits for the callback to return
            // Clearing the handle and the flag lets Close run twice, as when StopAudio calls it
            // and the destructor follows.
            device_ = 0;
        }
        if (subsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystem_ = false;
        }
    }

    std::string Describe() const {
        return "Audio: " + driver_ + " driver, " + std::to_string(mixer_->sampleRate()) + " Hz, " +
               std::to_string(mixer_->channels()) + " channels, " + (int16_ ? "int16" : "float");
    }

    void Play(ObjectId source, const AudioClip& clip, bool loop, float volume) override {
        mixer_->Play(source, clip, loop, volume);
    }
    void PlayOneShot(ObjectId source, const AudioClip& clip, float volume, float volumeScale) override {
        mixer_->PlayOneShot(source, clip, volume, volumeScale);
    }
    void SetPaused(ObjectId source, bool paused) override { mixer_->SetPaused(source, paused); }
    void Stop(ObjectId source) override { mixer_->Stop(source); }
    void SetVolume(ObjectId source, float volume) override { mixer_->SetVolume(source, volume); }
    void Release(ObjectId source) override { mixer_->Release(source); }

private:
    static void Callback(void* userdata, Uint8* stream, int len) {
        auto* self = static_cast<SdlAudioBackend*>(userdata);
        // len is in bytes: stereo float takes 8 per frame, so 8192 bytes are 1024 frames.
        const int bytesPerFrame = (self->int16_ ? 2 : 4) * self->mixer_->channels();
        const int frames = len / bytesPerFrame;
        if (self->int16_)
            self->mixer_->Mix(reinterpret_cast<std::int16_t*>(stream), frames);
        else
            self->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
        // Silences trailing bytes that do not make a whole frame, since SDL expects the callback
        // to fill the entire buffer.
        std::memset(stream + frames * bytesPerFrame, 0, static_cast<std::size_t>(len - frames * bytesPerFrame));
    }

    bool acceptDummy_;
    bool subsystem_ = false;
    SDL_AudioDeviceID device_ = 0;
    // Set before the device is unpaused and only read afterwards, so the callback needs no lock
    // for it.
    bool int16_ = false;
    std::string driver_;
    std::unique_ptr<SynthMixer> mixer_;
};

bool Start(bool acceptDummy) {
    // A second start keeps the running back end, whatever acceptDummy says.
    if (g_running) return true;
    auto backend = std::make_unique<SdlAudioBackend>(acceptDummy);
    const std::string failure = backend->Open();
    if (!failure.empty()) {
        // Not an error: a machine without sound plays the game silently.
        Log::Info(failure);
        // The failed back end is destroyed on return, which closes whatever it had opened; the
        // installed one was never touched.
        return false;
    }
    Log::Info(backend->Describe());
    // Must come before the move, which leaves backend null.
    g_running = backend.get();
    Previous() = Audio::SetBackend(std::move(backend));
    return true;
}

}  // namespace

bool StartAudio() { return Start(false); }

bool StartAudioOnAnyDriver() { return Start(true); }

void StopAudio() {
    if (!g_running) return;
    // Compares addresses to see whether ours is still installed.
    if (&Audio::Backend() == g_running) {
        // Destroying ours closes the device and clears g_running.
        Audio::SetBackend(std::move(Previous()));
        return;
    }
    // Someone installed another back end over ours and now owns it: close the device and leave
    // their back end where it is.
    Log::Warning("Audio: another back end was installed over the sound device; it stays");
    // The pointer is still valid here: had the new owner destroyed the object, its destructor
    // would have cleared g_running and the first check would have returned.
    SdlAudioBackend* running = g_running;
    g_running = nullptr;
    running->Close();
    // The back end saved at the start will not be reinstalled, so it is freed.
    Previous().reset();
}

bool AudioRunning() { return g_running != nullptr; }

}  // namespace platform::sdl
