#include "effects/drag.h"

#include "platform/core/script_fields.h"

void drag::declare(engine::ScriptDecl<drag>& d) { d.field("color", &drag::color).field("xpoint", &drag::xpoint); }
