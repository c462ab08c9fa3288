#pragma once
// What the menus bake ahead while the player chooses, a step a frame: the art that every level
// shares (library/SharedArt.h) and the static layers of the levels the player is most likely to
// start next, so that such a level starts by copying them. A level's first step starts its
// worker, which paints while the steps of the shared art go on; its other two steps, small,
// come as soon as the worker is done. The most likely level's steps go before the rest of the
// shared art, the other levels' after it.
//
// For each of those levels, in turn:
//   1. its walls and hall images are painted on a worker thread: their painters hold copies of
//      all they paint and draw nothing from the game's random generator (library/stage). So
//      is the walls' painting that the walls layer's snapshot makes of its image, as planned by
//      a snapshot that paints nothing (library/art/SharedPainting.h). The main thread keeps
//      them with the baked art once they are painted;
//   2. a step each, its two static layers are built apart from any level, from the level's own
//      document with everything else left out, and snapshot as the level's start snapshots
//      them. That leaves the paintings that the start then copies (see
//      library/art/SharedPainting.h): the same calls on the same images, so the same pixels.
// The levels go on while the art kept stays within half of its budget. The level a player
// chose on the win panel is baked the same way while the panel slides out.
//
// After the shared art, the menus synthesize the effect sounds that the most likely level may
// play, one a step, and bake the moving art of its cast (library/CastArt.h), a few frames a
// step, while a worker synthesizes its music track if it is not yet (play synthesized it in
// one frame, tens of milliseconds, once the menus' track had faded out; the track's makers
// share nothing); so do they for the level chosen on the win panel, after its static layers. Then the other
// levels' static layers follow. What is baked so is what the level's play would bake the
// first time it shows it, the same images at the same sizes, only earlier.
//
// A level started before its art is baked bakes what is missing itself, as it always did.
// The worker is waited for when its own level starts and when this goes (at quit); images it
// painted after the baked art was forgotten are dropped.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "library/CastArt.h"
#include "library/art/Baked.h"
#include "platform/audio/SoundData.h"
#include "platform/display/Geometry.h"
#include "platform/display/PixelRegion.h"

namespace script::gameplay {
class ScoreSystem;
}

namespace script::render {

class LevelArtAhead {
public:
    LevelArtAhead() = default;
    ~LevelArtAhead();
    LevelArtAhead(const LevelArtAhead&) = delete;
    LevelArtAhead& operator=(const LevelArtAhead&) = delete;

    // A frame with a menu up. `levels`: the levels to bake, most likely first. `mayStep`:
    // whether the frame may take a step of work (not while a menu fades in); images the worker
    // finished are kept in any case. `helpOpens`: the help pop-up opens over the level that
    // starts next (nothing is solved yet); `musicOn`: the music is on, and the level's track
    // is synthesized ahead (on a worker of its own) when it is not yet.
    void menuFrame(const std::vector<int>& levels, bool mayStep, bool helpOpens = false, bool musicOn = true);
    // A frame between a won level and `next`, the one its player chose to play next (while the
    // win panel slides out): only `next`'s static layers are baked, none of the shared art.
    void betweenLevelsFrame(int next, bool musicOn = true);
    // Before `level` starts: its images, while the worker paints them, are waited for and kept.
    void beforeStart(int level);

    // Whether the work on `level` is over since the art was last forgotten: its static layers
    // are baked, or it was left to bake them at its start.
    bool done(int level) const;
    // Whether the moving art of `level`'s cast is baked since the art was last forgotten.
    bool castDone(int level) const;
    // Whether the shared art is baked.
    bool sharedDone() const { return generation_ == library::art::bakedArtGeneration() && !sharedLeft_; }
    // Whether the worker is painting.
    bool painting() const { return job_.has_value(); }
    // Whether the worker of the music track synthesizes it.
    bool synthesizing() const { return track_.has_value(); }

private:
    // A painting of a still picture that a snapshot of the level makes.
    struct Planned {
        std::string name;
        platform::display::Matrix shown;
        platform::display::PixelBox needed;
    };
    struct Painted {
        std::vector<library::art::Surface> images;
        std::vector<std::pair<std::string, library::art::Painting>> paintings;
    };
    struct Job {
        int level = 0;
        std::uint64_t generation = 0;
        std::vector<std::string> keys;
        std::future<Painted> painted;
    };
    // The next step of the level worked on, in order.
    enum class Next { LAUNCH, WALLS, HALL };

    void forgetIfArtWas();
    void collect(bool wait);
    // A step of the work on the level picked, starting its worker first; false when there
    // was none to take.
    bool levelWork();
    // A step of the level's work after its worker's; false when there was none to take.
    bool levelStep();
    bool pickLevel(const std::vector<int>& levels);
    // A step of the work on `level`'s cast; false when there was none to take.
    bool castWork(int level, bool help, bool music);
    // Starts the worker on `level`'s music track when it is not synthesized yet; whether it is
    // still to come.
    bool trackLeft(int level);
    void collectTrack(bool wait);
    // Starts the worker on the level's missing images; false when none are missing.
    bool launch();
    // Snapshots the static layer `index` of the level worked on; with a planner, only plans
    // the paintings that would be made.
    void snapshot(int index, bool transparent, std::vector<Planned>* plan = nullptr);

    std::uint64_t generation_ = 0;
    bool sharedLeft_ = true;
    bool noWorker_ = false;
    std::set<int> done_;
    int level_ = 0;
    Next next_ = Next::LAUNCH;
    bool launched_ = false;
    // The level's document with only its static layers' pictures left.
    std::unique_ptr<pugi::xml_document> staticPart_;
    std::optional<Job> job_;
    struct Track {
        std::string name;
        std::future<std::shared_ptr<const platform::audio::SoundData>> samples;
    };
    std::optional<Track> track_;
    // The casts baked, and the one being baked with its next step.
    std::set<int> castDone_;
    int castLevel_ = 0;
    std::vector<library::CastStep> castSteps_;
    std::size_t castStep_ = 0;
};

// The levels a player with this record is most likely to start next: the first open level
// not solved yet (else level 1), then the other open levels, nearest to it first.
std::vector<int> likelyLevels(const gameplay::ScoreSystem& record);

}  // namespace script::render
