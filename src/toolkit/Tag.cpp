/*
 * Exposes the tag's text as the data field "tag".
 */
#include "toolkit/Tag.h"

#include "platform/data/FieldList.h"

namespace game {

void Tag::Fields(platform::FieldList<Tag>& f) { f.Add("tag", &Tag::tag); }

}  // namespace game
