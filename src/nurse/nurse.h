#pragma once
// The nurse: where she stands, what she carries (three slots), the player's orders to her
// (equipment, slots, stations), her walks between the cupboard, the two diagnostic chairs
// and the two beds, and her arrival, which hands over to the inventory or to a station.
#include <string>
#include <vector>

#include "mission/mission_state.h"
#include "mission/walk_chain.h"
#include "platform/platform.h"

class nurse : public engine::ScriptOf<nurse> {
 public:
  static constexpr const char* kTypeName = "nurse";
  static void declare(engine::ScriptDecl<nurse>& d);

  // Where she stands, kept with the mission's state; the flags below read it.
  using Place = NursePlace;
  static Place& place() { return missionState().play.nursePlace; }
  static bool _IsonEventry() { return place() == Place::Cupboard; }
  static bool _IsonChair1() { return place() == Place::Chair1; }
  static bool _IsonChair2() { return place() == Place::Chair2; }
  static bool _IsonBed1() { return place() == Place::Bed1; }
  static bool _IsonBed2() { return place() == Place::Bed2; }
  // Set and cleared by the station that plays a treatment; she takes no orders meanwhile.
  static inline bool& _IsonTreatment = missionState().play.nurseTreating;
  // Set when the thermometer is tapped; the first-day tutorial reads and clears it.
  static inline bool& handControl = missionState().thermometerTapped;

  engine::PickHit hit;
  engine::Ref<engine::SpriteRenderer> myRenderer;
  std::string BackVeiw, sideVeiw;
  engine::EntityRef thermo, bandage, injection, stetho, cotton, bpMachine, medicine;
  // What she carries, in the order collected; index i shows in slot "eventary<i+1>".
  std::vector<engine::EntityRef> Eventrylist;
  // True while she stands still and takes orders.
  bool StopRepeatMovement = false;
  // The equipment tapped last: what she collects when she reaches the cupboard.
  engine::EntityRef myTreatmentObjects;
  std::string mysprite;
  engine::Ref<engine::Animator> animNurse;
  engine::Ref<engine::Animator> animPateint;
  std::string path;
  bool _addListTime = false;
  engine::EntityRef reSpawn;
  int _MaxInventorySize = 0;
  engine::Ref<engine::AudioSource> myaudio;

  void awake() override;
  void start() override;
  void update() override;

  // Position codes: 0 chair 1, 1 cupboard, 2 bed 1, 3 bed 2, 4 chair 2, 5 walking.
  void OnCompleteMovement(int z);
  void RemoveFromInventory(int toRemove);
  void RefreshSprite();
  // Collects `toAdd` at the cupboard, or walks there first.
  void AddToInventory(engine::EntityRef toAdd);

  // Walks the route from where she stands to `to`; nothing while she stands there. Walking or
  // treating she goes nowhere, and the tap that asked her to is answered with the busy cue.
  void comeTo(Place to);
  // Walking or treating: she takes no tool and goes to no station now.
  bool busy() const { return _IsonTreatment || !StopRepeatMovement; }
  bool carries(const std::string& tag) const;

  // A step that ends a route (see route_table.h).
  struct Arrival {
    const char* step;
    Place at;
    bool animatorOff;
  };
  // The first leg of a route: she takes no orders until its arrival.
  static void startRoute(nurse& n, engine::EntityRef self);

  // The nurse on "nurse".
  static nurse& instance();

 private:
  void walk(const chain::Leg<nurse>& leg);
  void arrive(const Arrival& arrival);
  void takeOrders();
  void makeRoom();
};
