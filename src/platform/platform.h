#pragma once
// The engine layer as the game sees it: entities and scenes, scripts and their hooks,
// timed sequences, moves along named paths, input and picking, time, random numbers, the
// preference store, sound, the advert SDKs and the debug log. Nothing here knows about the game.
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/script.h"
#include "platform/core/script_registry.h"
#include "platform/core/task.h"
#include "platform/tween/ease.h"

namespace engine {

inline Engine& game() { return Engine::current(); }
inline EntityRef find(std::string_view name) { return game().scene().find(name); }
inline EntityRef findWithTag(std::string_view tag) { return game().scene().findWithTag(tag); }
inline float deltaTime() { return game().deltaTime(); }
// A whole number in [lo, hi) and a float in [0, 1], from the run's seeded numbers.
inline int randomRange(int lo, int hi) { return game().random().range(lo, hi); }
inline float randomValue() { return game().random().value(); }
inline Prefs& prefs() { return game().prefs(); }
inline Localisation& localisation() { return game().localisation(); }
inline const std::string& setting(const std::string& group, const std::string& name) { return game().settings().text(group, name); }
// A setting that is a link to open; one the game does not open reads as empty (logged).
inline const std::string& settingLink(const std::string& group, const std::string& name) { return game().settings().link(group, name); }
inline void openLink(const std::string& url) { game().device().openLink(url); }
inline void share(const ShareRequest& request, ShareDone done) { game().device().share(request, std::move(done)); }
inline std::string deviceLanguage() { return game().deviceLanguage(); }
// The advert SDKs of the run, their deployment settings, and the one app-open package.
inline AdvertNetworks& adverts() { return game().adverts(); }
inline const AdvertSettings& advertSettings() { return game().advertSettings(); }
inline AppOpenAdverts& appOpenAdverts() { return game().appOpenAdverts(); }
// Ends the program after the current frame.
inline void quitProgram() { game().quit(); }
inline void loadScene(const std::string& name) { game().loadScene(name); }
inline void destroy(EntityRef e, double delay = 0) { game().destroy(e, delay); }
inline EntityRef instantiate(EntityRef original, Vec3 position) { return game().instantiate(original, position); }
inline void moveAlongPath(EntityRef who, const MoveArgs& a) { game().moveAlongPath(who, a); }
inline void moveToPosition(EntityRef who, const MoveArgs& a) { game().moveToPosition(who, a); }
inline void shakePosition(EntityRef who, Vec3 amount, float time) { game().tweens().shake(who, amount, time); }
inline void pauseTweens(EntityRef who) { game().tweens().pause(who); }
inline void resumeTweens(EntityRef who) { game().tweens().resume(who); }

}  // namespace engine
