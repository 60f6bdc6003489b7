#pragma once
// The operation theatre "operation Theatre" (tag "operationTheater"): takes patients from
// the chairs, the beds and the examination-room door; from mission 40 a patient that came
// from a chair or a bed may be sent on to the laboratory. The light shows red while the
// door is closed and green once it opens.
#include <string>
#include <vector>

#include "platform/platform.h"
#include "stations/closed_room.h"

class operationRoom : public ClosedRoom<operationRoom> {
 public:
  static constexpr const char* kTypeName = "operationRoom";
  static void declare(engine::ScriptDecl<operationRoom>& d);

  bool OTFree = false;
  engine::EntityRef lightObject;
  engine::EntityRef X_ray, bloodtest;  // need templates for the further need

 private:
  engine::EntityRef oprationPateints;

 public:
  std::string Greenlight;
  std::string RedLight;
  std::vector<engine::EntityRef> OtList;

  operationRoom();
  void start() override;
  engine::Task generateLab() { return door_.giveFurtherNeed(); }
};
