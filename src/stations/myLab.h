#pragma once
// The laboratory (tag "lab"): blood tests and X-rays for patients from the chairs, the beds,
// the examination-room door and the theatre door. A visit here always ends with the way out.
#include "platform/platform.h"
#include "stations/closed_room.h"

class myLab : public ClosedRoom<myLab> {
 public:
  static constexpr const char* kTypeName = "myLab";
  static void declare(engine::ScriptDecl<myLab>& d);

  bool LabFree = false;

 private:
  engine::EntityRef PatientsInlab;

 public:
  myLab();
  void start() override;
};
