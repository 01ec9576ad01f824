#pragma once

// What a component header needs to declare `static void Fields(FieldList<T>& f);`. The .cpp that
// fills the list includes platform/data/FieldList.h.

namespace platform {

template <class C>
class FieldList;
template <class R>
class RecordFields;

}  // namespace platform
