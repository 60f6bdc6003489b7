#pragma once
// The state of a run and of the mission being played, in one place: the floors above read
// and write it through the names their classes give it. A session starts from a fresh one;
// every scene entered starts a fresh `MissionPlay`, so nothing of one mission reaches the next.
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"

class musicManager;
class InterstitialAdsManager_NEW;

// Where the nurse stands, by the position codes her moves end with; Walking (code 5) also
// while no mission has placed her.
enum class NursePlace { Chair1 = 0, Cupboard = 1, Bed1 = 2, Bed2 = 3, Chair2 = 4, Walking = 5 };

// What one mission's scripts tell each other.
struct MissionPlay {
  int score = 0;
  // The stations and the patients of the scene, as they register.
  std::vector<engine::EntityRef> waitingChairs, beds, diagnosticChairs, patients;
  bool patientTapped = false;  // a patient was tapped; the first-day tutorial clears it
  NursePlace nursePlace = NursePlace::Walking;
  bool nurseTreating = false;     // set and cleared by the station playing a treatment
  bool chair1HandWanted = false;  // chair 1 seated a patient; the tutorial moves its hand
  // The room hints' show and hide requests: examination room, laboratory, theatre.
  bool examHintShow = false, examHintHide = false;
  bool labHintShow = false, labHintHide = false;
  bool theatreHintShow = false, theatreHintHide = false;
};

struct MissionState {
  // These outlive a mission's scene.
  bool paused = false;
  int32_t number = 0;               // set by the mission buttons before a mission loads
  bool extraTime = false;           // set by the watch-video offer before the mission reloads
  int failures = 0;                 // failure panels left by retry or the map
  bool backgroundAdvertDue = true;  // the next return to the game may show a resume advert
  bool languagePanelOpen = false;
  bool thermometerTapped = false;  // the first-day tutorial reads and clears it, in any mission
  // The players kept across loads: the first a run creates; copies in later scenes remove
  // themselves.
  engine::Ref<musicManager> music;
  engine::Ref<InterstitialAdsManager_NEW> interstitials;

  MissionPlay play;
};

MissionState& missionState();
// A fresh `MissionPlay`: the engine calls it as each scene is entered, before its load hooks.
void startMissionPlay();
