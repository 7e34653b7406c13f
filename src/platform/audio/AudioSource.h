#pragma once
// A component that plays clips: its own clip (Play, optionally looping) and any number of
// one-shots mixed over it. Playback is kept on the game clock, so a clip that does not loop
// stops playing exactly its length after it started, with or without a back end that sounds.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/objects/GameObject.h"

namespace platform {

class AudioSource final : public Component {
public:
    // Read when Play starts the clip.
    const AudioClip* clip = nullptr;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float value);  // kept within 0..1; applies to what is playing at once
    bool mute() const { return mute_; }
    void SetMute(bool value);

    // True while the own clip or a one-shot is sounding; false while paused.
    bool isPlaying() const;
    // Seconds into the own clip (within the current round when it loops); 0 when it is not playing.
    float time() const;

    // Plays the own clip from the start; on a paused source it resumes instead. Without a clip
    // nothing happens.
    void Play();
    // Plays a clip once over whatever the source plays, at volume × volumeScale.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.f);
    // Holds everything the source plays where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Ends everything the source plays.
    void Stop();

    ~AudioSource() override;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double start = 0.0;  // clock time at which it would have been at 0 s
    };

    double Now() const;
    double Elapsed(const Voice& v) const;
    bool Sounding(const Voice& v, bool looping) const;
    void DropFinished();
    void SendVolume();

    float volume_ = 1.f;
    bool mute_ = false;
    bool hasMain_ = false;
    Voice main_;
    bool mainLoop_ = false;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    double pausedAt_ = 0.0;
};

}  // namespace platform
