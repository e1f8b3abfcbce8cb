/*
 * Moves an object's values towards targets, frame by frame. start() turns a motion into six tracks
 * that point at the object's own fields, and advance() writes a value between origin and target
 * into each track that has a target. A finished run either starts again or is cancelled and
 * completed.
 */
#include "engine/transitions.hpp"

#include "engine/object.hpp"

namespace engine {

void Transitions::Running::noteOrigins() {
    for (Track& track : tracks) track.origin = *track.value;
}

// An axis's own scale goes before the common one: scale 2 with scaleX 3 leads to 3 by 2.
Transition Transitions::start(Object& object, const Motion& motion, Action onComplete) {
    const Frames wait = motion.delay > 0ms ? framesFor(motion.delay) : 0;
    // The object's lifeline ends before its memory goes, so the tracks may point into it.
    Running running{{object.scope().lifeline()},
                    &object,
                    {{{&object.x, motion.x},
                      {&object.y, motion.y},
                      {&object.scaleX, motion.scaleX ? motion.scaleX : motion.scale},
                      {&object.scaleY, motion.scaleY ? motion.scaleY : motion.scale},
                      {&object.rotation, motion.rotation},
                      {&object.alpha, motion.alpha}}},
                    motion.easing,
                    clock_.frame() + wait,
                    framesFor(motion.time),
                    motion.times,
                    std::move(onComplete)};
    running.noteOrigins();
    return Transition(running_.add(std::move(running)));
}

void Transitions::cancelOn(const Object& object) {
    running_.visit([&](Running& running) {
        if (running.object == &object) running.cancelled = true;
        return false;
    });
}

void Transitions::advance() {
    running_.visit([this](Running& running) {
        advance(running);
        return false;
    });
}

void Transitions::advance(Running& running) const {
    const Frames elapsed = clock_.frame() - running.start;
    // After a delay, the object sets out from where it is by then, not from where it was at
    // start().
    if (elapsed == 0) running.noteOrigins();
    if (elapsed <= 0) return;

    const double share = running.easing(static_cast<double>(elapsed) / static_cast<double>(running.length));
    for (const Track& track : running.tracks) {
        if (track.target) *track.value = std::lerp(track.origin, *track.target, share);
    }
    if (elapsed < running.length) return;

    // The origins stay, so the next run repeats the same path.
    running.start = clock_.frame();
    // kForever is tested first, as counting it down would end the transition.
    if (running.timesLeft == kForever || --running.timesLeft > 0) return;
    running.cancelled = true;
    if (running.onComplete) running.onComplete();
}

}  // namespace engine
