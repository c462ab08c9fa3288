#include "script/render/LevelArtAhead.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <system_error>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "levels/Levels.h"
#include "library/Library.h"
#include "library/SharedArt.h"
#include "library/sounds/SoundLibrary.h"
#include "library/art/BakedPicture.h"
#include "library/art/SharedPainting.h"
#include "library/stage/LevelArt.h"
#include "parser/Simulator.h"
#include "parser/display/LayerManager.h"
#include "parser/utils/ImporterTrace.h"
#include "script/constants/Names.h"
#include "script/constants/Vars.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Music.h"
#include "script/render/Render.h"

namespace script::render {

namespace art = library::art;

namespace {

// The static layers, by index in the document, as the level's start snapshots them.
constexpr int STATIC_WALLS = 2;
constexpr int STATIC_BACK = 0;

bool isStatic(int index) { return index == STATIC_WALLS || index == STATIC_BACK; }

// The level's document with the bodies and joints of every other layer left out; null when a
// static layer holds more than pictures (something a picture-only build would not show alike).
std::unique_ptr<pugi::xml_document> staticPart(const pugi::xml_document& document) {
    auto part = std::make_unique<pugi::xml_document>();
    pugi::xml_node world = part->append_copy(document.document_element());
    int index = 0;
    for (pugi::xml_node layer : world.child("layers").children()) {
        if (layer.type() != pugi::node_element) continue;
        if (isStatic(index++)) {
            for (pugi::xml_node element : layer.child("bodies").children()) {
                if (element.type() == pugi::node_element && std::string_view(element.name()) != "sprite") return nullptr;
            }
            if (layer.child("joints").first_child()) return nullptr;
            continue;
        }
        for (const char* part : {"bodies", "joints"}) {
            pugi::xml_node list = layer.child(part);
            while (list.first_child()) list.remove_child(list.first_child());
        }
    }
    return part;
}

// The images of the level's own walls and hall pictures in its static layers that are not
// baked yet.
std::vector<art::BakedPicture::ImageOrder> missingImages(const pugi::xml_document& part) {
    std::vector<art::BakedPicture::ImageOrder> orders;
    int index = 0;
    for (pugi::xml_node layer : part.document_element().child("layers").children()) {
        if (layer.type() != pugi::node_element || !isStatic(index++)) continue;
        for (pugi::xml_node sprite : layer.child("bodies").children("sprite")) {
            const std::string_view image = sprite.child("location").attribute("image").as_string();
            if (!library::stage::paintsOnAnyThread(image)) continue;
            const auto picture = library::pictures().create(image);
            const auto* baked = dynamic_cast<const art::BakedPicture*>(picture.get());
            if (!baked) continue;
            auto order = baked->imageOrder();
            const bool listed = std::any_of(orders.begin(), orders.end(), [&](const auto& o) { return o.key == order.key; });
            if (!listed && !art::hasImage(order.key)) orders.push_back(std::move(order));
        }
    }
    return orders;
}

// The level's cast: the kinds of monster it places, whether it has barrels and lava, and the
// pictures of its lava and of its bodies that move, at the sizes it gives them.
library::Cast castOf(const pugi::xml_document& document) {
    library::Cast cast;
    for (pugi::xpath_node found : document.select_nodes("//instance")) {
        const pugi::xml_node instance = found.node();
        const std::string_view name = instance.attribute("name").as_string();
        if (name == constants::Names::BARREL || name == constants::Names::BARREL_2) cast.barrels = true;
        if (name != constants::Names::MONSTER) continue;
        for (pugi::xml_node var : instance.child("extensions").children("var")) {
            if (std::string_view(var.attribute("name").as_string()) != constants::Vars::TYPE) continue;
            const int kind = var.attribute("value").as_int();
            if (std::find(cast.monsters.begin(), cast.monsters.end(), kind) == cast.monsters.end()) {
                cast.monsters.push_back(kind);
            }
        }
    }
    // The lava, and the pictures of the bodies that move.
    auto add = [&](pugi::xml_node sprite) {
        const library::Cast::Picture picture{sprite.child("location").attribute("image").as_string(),
                                             sprite.child("dimension").attribute("width").as_double(),
                                             sprite.child("dimension").attribute("height").as_double()};
        const bool sized = picture.width > 0 && picture.height > 0;
        if (picture.image.empty() || !sized || !library::pictures().has(picture.image)) return;
        if (std::find(cast.pictures.begin(), cast.pictures.end(), picture) == cast.pictures.end()) {
            cast.pictures.push_back(picture);
        }
    };
    for (pugi::xpath_node found : document.select_nodes("//sprite[location/@image='LavaSprite']")) {
        cast.lava = true;
        add(found.node());
    }
    const char* moving = ".//body[boolean/@static='false']/sprite[not(boolean/@render='true')]";
    for (pugi::xpath_node found : document.select_nodes(moving)) add(found.node());
    // Those of the bodies of the catalogue's templates it places (a monster's picture is its
    // clip, whose deaths are above).
    std::vector<std::string_view> placed;
    const pugi::xml_node templates = levels::Levels::instances().document_element().child("instances");
    for (pugi::xpath_node found : document.select_nodes("//instance")) {
        const std::string_view name = found.node().attribute("name").as_string();
        if (name == constants::Names::MONSTER || std::find(placed.begin(), placed.end(), name) != placed.end()) continue;
        placed.push_back(name);
        for (pugi::xml_node template_ : templates.children("instance")) {
            if (template_.attribute("name").as_string() != name) continue;
            for (pugi::xpath_node sprite : template_.select_nodes(moving)) add(sprite.node());
        }
    }
    return cast;
}

// The worker gives way to the game's own thread wherever they share a processor (on Linux a
// thread has a nice value of its own).
void giveWay() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}

}  // namespace

LevelArtAhead::~LevelArtAhead() {
    if (job_ && job_->painted.valid()) job_->painted.wait();
    if (track_ && track_->samples.valid()) track_->samples.wait();
}

void LevelArtAhead::forgetIfArtWas() {
    if (generation_ == art::bakedArtGeneration()) return;
    generation_ = art::bakedArtGeneration();
    sharedLeft_ = true;
    done_.clear();
    level_ = 0;
    next_ = Next::LAUNCH;
    staticPart_.reset();
    castDone_.clear();
    castLevel_ = 0;
}

void LevelArtAhead::collect(bool wait) {
    if (!job_) return;
    if (!wait && job_->painted.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        Painted painted = job_->painted.get();
        if (job_->generation == art::bakedArtGeneration()) {
            for (std::size_t i = 0; i < painted.images.size() && i < job_->keys.size(); ++i) {
                if (!art::hasImage(job_->keys[i])) art::keepImage(job_->keys[i], std::move(painted.images[i]));
            }
            for (auto& [name, painting] : painted.paintings) art::keepPainting(name, std::move(painting));
        }
    } catch (...) {
        // Out of memory on the worker: the level bakes its images itself.
    }
    job_.reset();
}

void LevelArtAhead::collectTrack(bool wait) {
    if (!track_) return;
    if (!wait && track_->samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        library::keepSound(track_->name, track_->samples.get());
    } catch (...) {
        // Out of memory on the worker: the track is synthesized when it first plays.
    }
    track_.reset();
}

bool LevelArtAhead::trackLeft(int level) {
    collectTrack(false);
    const int track = media::Music::trackOfLevel(level);
    if (track == 0 || noWorker_) return false;
    const std::string name = "Track_" + std::to_string(track);
    if (library::synthesized(name)) return false;
    if (track_) return true;  // the worker synthesizes it, or another track before it
    try {
        // The worker owns the samples it makes until it hands them over.
        auto samples = std::async(std::launch::async, [name] {
            giveWay();
            return library::synthesizeApart(name);
        });
        track_ = Track{name, std::move(samples)};
    } catch (const std::system_error&) {
        noWorker_ = true;
        return false;
    }
    return true;
}

void LevelArtAhead::menuFrame(const std::vector<int>& levels, bool mayStep, bool helpOpens, bool musicOn) {
    forgetIfArtWas();
    collect(false);
    collectTrack(false);
    if (!mayStep) return;
    const bool level = pickLevel(levels);
    // The most likely level goes before the rest of the shared art, the sounds and its cast
    // after it, the other levels after them.
    const bool first = level && level_ == levels.front();
    const bool castLeft = !levels.empty() && !castDone_.count(levels.front());
    if (level && (first || (!sharedLeft_ && !castLeft)) && levelWork()) return;
    if (sharedLeft_) {
        sharedLeft_ = library::bakeSharedArtStep();
    } else if (castLeft) {
        castWork(levels.front(), helpOpens, musicOn);
    }
}

void LevelArtAhead::betweenLevelsFrame(int next, bool musicOn) {
    forgetIfArtWas();
    collect(false);
    collectTrack(false);
    if (level_ != 0 && level_ != next) {
        // The menus' level waits: its worker is let finish, its snapshots are left for later.
        if (job_) return;
        level_ = 0;
        next_ = Next::LAUNCH;
        staticPart_.reset();
    }
    if (pickLevel({next}) && levelWork()) return;
    if (done_.count(next)) castWork(next, false, musicOn);
}

bool LevelArtAhead::castWork(int level, bool help, bool music) {
    if (castDone_.count(level)) return false;
    // The level's music track, on a worker of its own while the steps go on.
    const bool track = music && trackLeft(level);
    if (castLevel_ != level) {
        const pugi::xml_document* document = levels::Levels::level(level);
        // As the levels' static art, the casts go on while the art kept stays within half of
        // its budget.
        if (!document || art::bakedBytes() > art::bakedBudget() / 2) {
            if (!track) castDone_.insert(level);
            return false;
        }
        library::Cast cast = castOf(*document);
        cast.help = help;
        castSteps_ = library::castArtSteps(cast);
        castLevel_ = level;
        castStep_ = 0;
    }
    const bool step = castStep_ < castSteps_.size();
    if (step) library::bakeCastArtStep(castSteps_[castStep_++]);
    if (castStep_ >= castSteps_.size() && !track) {
        castDone_.insert(level);
        castLevel_ = 0;
        castSteps_.clear();
    }
    return step;
}

bool LevelArtAhead::levelWork() {
    // The worker starts in a step of its own (a millisecond or so) and paints while other
    // steps go on; the level's other two steps, as small, come as soon as it is done.
    if (next_ == Next::LAUNCH && !job_) {
        launched_ = launch();
        next_ = staticPart_ ? Next::WALLS : Next::LAUNCH;
        if (!staticPart_) {
            done_.insert(level_);
            level_ = 0;
        }
        return true;
    }
    return levelStep();
}

bool LevelArtAhead::pickLevel(const std::vector<int>& levels) {
    if (level_ != 0) return true;
    if (art::bakedBytes() > art::bakedBudget() / 2) return false;
    for (int level : levels) {
        if (done_.count(level) || !levels::Levels::level(level)) continue;
        level_ = level;
        next_ = Next::LAUNCH;
        return true;
    }
    return false;
}

bool LevelArtAhead::launch() {
    staticPart_.reset();
    const pugi::xml_document* document = levels::Levels::level(level_);
    if (!document) return false;
    staticPart_ = staticPart(*document);
    if (!staticPart_ || noWorker_ || job_) return false;
    auto orders = missingImages(*staticPart_);
    if (orders.empty()) return false;
    std::vector<Planned> plan;
    snapshot(STATIC_WALLS, true, &plan);
    Job job;
    job.level = level_;
    job.generation = art::bakedArtGeneration();
    for (const auto& order : orders) job.keys.push_back(order.key);
    try {
        // The worker owns its orders, painters included, and the images it paints until it
        // hands them over: nothing it touches is shared.
        job.painted = std::async(std::launch::async, [orders = std::move(orders), plan = std::move(plan)] {
            giveWay();
            Painted out;
            for (const auto& o : orders) {
                const art::Surface image = art::paintImage(o.painted, o.paint, o.detail, o.detail);
                out.images.push_back(image);
                const std::string prefix = o.key + "|";
                for (const Planned& p : plan) {
                    if (p.name.compare(0, prefix.size(), prefix) != 0) continue;
                    // As the picture paints itself into its shared painting.
                    auto still = [&](cairo_t* cr) { art::paintStillImage(cr, image, o.painted, 1); };
                    if (auto painting = art::makePainting(p.shown, p.needed, still)) {
                        out.paintings.emplace_back(p.name, std::move(*painting));
                    }
                }
            }
            return out;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the levels bake their own art, as they did.
        noWorker_ = true;
        return false;
    }
    job_ = std::move(job);
    return true;
}

bool LevelArtAhead::levelStep() {
    if (job_) return false;  // the worker paints still
    if (!staticPart_) return false;
    // Images that did not come (no worker, or dropped) would be painted within this frame:
    // the level is left to bake them at its start instead.
    if (!missingImages(*staticPart_).empty()) {
        if (!launched_ && !noWorker_ && launch()) {
            launched_ = true;
            return true;
        }
        done_.insert(level_);
        level_ = 0;
        next_ = Next::LAUNCH;
        staticPart_.reset();
        return false;
    }
    if (next_ == Next::WALLS) {
        snapshot(STATIC_WALLS, true);
        next_ = Next::HALL;
        return true;
    }
    snapshot(STATIC_BACK, false);
    done_.insert(level_);
    level_ = 0;
    next_ = Next::LAUNCH;
    staticPart_.reset();
    return true;
}

void LevelArtAhead::snapshot(int index, bool transparent, std::vector<Planned>* plan) {
    // The trace lines of the document's values come at the level's own start.
    auto previous = parser::utils::setImportTraceSink([](std::string_view) {});
    auto part = std::make_shared<parser::Simulator>();
    part->setRenderType(parser::Simulator::SPRITES);
    part->start(staticPart_->document_element());
    if (plan) {
        art::setPaintingPlanner([plan](const std::string& name, const platform::display::Matrix& shown,
                                       const platform::display::PixelBox& needed) {
            plan->push_back({name, shown, needed});
        });
    }
    if (auto layer = part->layers->getLayerByIndex(index)) Render::renderDisplay(layer, false, transparent, false);
    if (plan) art::setPaintingPlanner({});
    part->destroy();
    part.reset();
    parser::utils::setImportTraceSink(std::move(previous));
}

void LevelArtAhead::beforeStart(int level) {
    forgetIfArtWas();
    if (job_ && job_->level == level) collect(true);
    // Its music track, which plays once the menus' track has faded out.
    const std::string track = "Track_" + std::to_string(media::Music::trackOfLevel(level));
    if (track_ && track_->name == track) collectTrack(true);
}

bool LevelArtAhead::done(int level) const { return generation_ == art::bakedArtGeneration() && done_.count(level) != 0; }

bool LevelArtAhead::castDone(int level) const {
    return generation_ == art::bakedArtGeneration() && castDone_.count(level) != 0;
}

std::vector<int> likelyLevels(const gameplay::ScoreSystem& record) {
    const int opened = std::clamp(record.getOpened(), 1, gameplay::ScoreSystem::LEVELS);
    int first = 1;
    for (int level = 1; level <= opened; ++level) {
        const auto i = static_cast<std::size_t>(level - 1);
        if (i >= record.solved.size() || !record.solved[i]) {
            first = level;
            break;
        }
    }
    std::vector<int> levels{first};
    for (int d = 1; d < opened; ++d) {
        for (int level : {first + d, first - d}) {
            if (level >= 1 && level <= opened) levels.push_back(level);
        }
    }
    return levels;
}

}  // namespace script::render
