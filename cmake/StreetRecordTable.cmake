# tarvello_street_record(<library> <Record>): a street kitchen's definition
# record, the constexpr tables the shared kit reads (shared/StreetRecord.h,
# shared/KitchenLifecycle.h), made from the record's data in the kitchen's
# folder (<Record>.json) into the header <folder>/<Record>.h under the build's
# generated include folder, so the kitchen includes it by the path it would
# have in src/. The rows name the kitchen's members, its entry constants and
# the saved flags as the compiler sees them: a misspelt name is a build error.
#
#   {
#     "about": ["What the record holds, the header's opening comment."],
#     "namespace": "breakfaststreet",
#     "kitchen": "BreakfastKitchenManager",           (K in the rows; none: no K)
#     "includes": ["gameplay/kitchen/breakfast/BreakfastKitchenManager.h"],
#     "constants": [{"name": "kCheeseEntry", "value": 2, "note": "ingredient"}],
#     "tables": [
#       {"name": "kUnlocks", "kind": "unlocks", "rows": [
#          {"table": "Product", "entry": "K::kPancakeEntry", "flag": "PancakeUnlocked", "items": 2}]},
#       {"name": "kPlateLayers", "kind": "layers", "rows": [
#          {"id": "K::kEggId", "pictures": "eggSprites", "entry": "K::kEgg"}]},
#       {"name": "kCounterStock", "kind": "stock", "rows": [
#          {"chunks": "eggChunk", "entry": "K::kEgg", "flag": "EggUnlocked"}]}
#     ]
#   }
#
# A table's "note" (lines) and a row's "note" are written above it. Kinds:
# - "unlocks" (UnlockItem rows) and "unlock" (one UnlockItem, its "row"):
#   "table" Ingredient, Appliance or Product; "entry" (a C++ constant);
#   "flag" (Global's 0/1 getter, its set_ setter) or "boolFlag" (a bool
#   one, read through BoolFlag/SetBoolFlag); "items" (a number or
#   "notCounted"); "copy" (the kitchen's 0/1 member) and "superChef". A
#   table with a row that names a copy is UnlockItem<K>, else UnlockItem<>.
# - "layers" (LayerPictures<K> rows; "pictureTable" names a kitchen's own
#   kind of picture table): "id", "pictures" (a member), "entry",
#   "childPicture", "childPictures" (members) and "table".
# - "stock" (CounterStock<K> rows; "chunk" names another chunk type):
#   "chunks" (a member), "entry", "flag" (a getter) and "copy" (a member).
# A file that is no JSON, or a table or row that lacks what its kind needs,
# stops the configure step naming it.

# The value at the path ${ARGN} of `json` in `out`; empty when absent.
function(_tarvello_record_get out json)
  string(JSON _v ERROR_VARIABLE _e GET "${json}" ${ARGN})
  if(_e)
    set(_v "")
  endif()
  set(${out} "${_v}" PARENT_SCOPE)
endfunction()

# The lines of the array at ${ARGN} (or the one string there) as comment
# lines indented by `indent`, in `out`.
function(_tarvello_record_note out json indent)
  set(_text "")
  string(JSON _kind ERROR_VARIABLE _e TYPE "${json}" ${ARGN})
  if(NOT _e)
    if(_kind STREQUAL "ARRAY")
      string(JSON _n LENGTH "${json}" ${ARGN})
      if(_n GREATER 0)
        math(EXPR _last "${_n} - 1")
        foreach(_i RANGE ${_last})
          string(JSON _line GET "${json}" ${ARGN} ${_i})
          string(APPEND _text "${indent}// ${_line}\n")
        endforeach()
      endif()
    else()
      string(JSON _line GET "${json}" ${ARGN})
      string(APPEND _text "${indent}// ${_line}\n")
    endif()
  endif()
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

# `value` must not be empty: else the configure step stops naming `what`.
function(_tarvello_record_need value what)
  if("${value}" STREQUAL "")
    message(FATAL_ERROR "${what}")
  endif()
endfunction()

# One UnlockItem's initializer from the row at ${ARGN}.
function(_tarvello_record_unlock out json where)
  _tarvello_record_get(_table "${json}" ${ARGN} table)
  _tarvello_record_get(_entry "${json}" ${ARGN} entry)
  _tarvello_record_get(_flag "${json}" ${ARGN} flag)
  _tarvello_record_get(_bool "${json}" ${ARGN} boolFlag)
  _tarvello_record_get(_items "${json}" ${ARGN} items)
  _tarvello_record_get(_copy "${json}" ${ARGN} copy)
  _tarvello_record_get(_super "${json}" ${ARGN} superChef)
  if(NOT _table MATCHES "^(Ingredient|Appliance|Product)$")
    message(FATAL_ERROR "${where}: \"table\" is Ingredient, Appliance or Product, not '${_table}'")
  endif()
  _tarvello_record_need("${_entry}" "${where}: no \"entry\"")
  if(_flag)
    set(_getters "&Global::${_flag}, &Global::set_${_flag}")
  elseif(_bool)
    set(_getters "&streetkitchen::BoolFlag<&Global::${_bool}>, &streetkitchen::SetBoolFlag<&Global::set_${_bool}>")
  else()
    message(FATAL_ERROR "${where}: no \"flag\" or \"boolFlag\"")
  endif()
  set(_row "UnlockTable::${_table}, ${_entry}, ${_getters}")
  if(_items STREQUAL "notCounted")
    string(APPEND _row ", streetkitchen::kNotCounted")
  elseif(NOT _items STREQUAL "")
    string(APPEND _row ", ${_items}")
  elseif(_copy)
    message(FATAL_ERROR "${where}: a row with a \"copy\" needs its \"items\"")
  endif()
  if(_copy)
    string(APPEND _row ", &K::${_copy}")
    if(NOT _super STREQUAL "")
      string(APPEND _row ", ${_super}")
    endif()
  endif()
  set(${out} "{${_row}}" PARENT_SCOPE)
endfunction()

function(_tarvello_record_layer out json where)
  _tarvello_record_get(_id "${json}" ${ARGN} id)
  _tarvello_record_get(_pictures "${json}" ${ARGN} pictures)
  _tarvello_record_get(_entry "${json}" ${ARGN} entry)
  _tarvello_record_get(_child "${json}" ${ARGN} childPicture)
  _tarvello_record_get(_children "${json}" ${ARGN} childPictures)
  _tarvello_record_get(_table "${json}" ${ARGN} table)
  _tarvello_record_need("${_id}" "${where}: no \"id\"")
  _tarvello_record_need("${_pictures}" "${where}: no \"pictures\"")
  _tarvello_record_need("${_entry}" "${where}: no \"entry\"")
  set(_row "${_id}, &K::${_pictures}, ${_entry}")
  if(_child OR _children OR _table)
    if(_child)
      string(APPEND _row ", &K::${_child}")
    else()
      string(APPEND _row ", nullptr")
    endif()
  endif()
  if(_children OR _table)
    if(_children)
      string(APPEND _row ", &K::${_children}")
    else()
      string(APPEND _row ", nullptr")
    endif()
  endif()
  if(_table)
    if(NOT _table MATCHES "^(Ingredient|Appliance|Product)$")
      message(FATAL_ERROR "${where}: \"table\" is Ingredient, Appliance or Product, not '${_table}'")
    endif()
    string(APPEND _row ", UnlockTable::${_table}")
  endif()
  set(${out} "{${_row}}" PARENT_SCOPE)
endfunction()

function(_tarvello_record_stock out json where)
  _tarvello_record_get(_chunks "${json}" ${ARGN} chunks)
  _tarvello_record_get(_entry "${json}" ${ARGN} entry)
  _tarvello_record_get(_flag "${json}" ${ARGN} flag)
  _tarvello_record_get(_copy "${json}" ${ARGN} copy)
  _tarvello_record_need("${_chunks}" "${where}: no \"chunks\"")
  _tarvello_record_need("${_entry}" "${where}: no \"entry\"")
  set(_row "&K::${_chunks}, ${_entry}")
  if(_flag OR _copy)
    if(_flag)
      string(APPEND _row ", &Global::${_flag}")
    else()
      string(APPEND _row ", nullptr")
    endif()
  endif()
  if(_copy)
    string(APPEND _row ", &K::${_copy}")
  endif()
  set(${out} "{${_row}}" PARENT_SCOPE)
endfunction()

# The header made from the record `json_file` (of the folder `folder` under
# src/) written to `out`; the configure step stops on a fault, naming it. A
# function of its own so that it runs in script mode too (cmake -P).
function(tarvello_write_street_record json_file folder out)
  set(_json_file "${json_file}")
  set(_folder "${folder}")
  get_filename_component(_record "${json_file}" NAME_WE)
  file(READ "${_json_file}" _json)
  string(JSON _ns ERROR_VARIABLE _error GET "${_json}" namespace)
  if(_error)
    message(FATAL_ERROR "${_json_file}: ${_error}")
  endif()
  _tarvello_record_get(_kitchen "${_json}" kitchen)

  _tarvello_record_note(_about "${_json}" "" about)
  set(_includes "#include \"gameplay/kitchen/shared/KitchenLifecycle.h\"\n")
  string(APPEND _includes "#include \"gameplay/kitchen/shared/StreetRecord.h\"\n")
  string(APPEND _includes "#include \"state/global/Global.h\"\n")
  string(JSON _n ERROR_VARIABLE _e LENGTH "${_json}" includes)
  if(NOT _e AND _n GREATER 0)
    math(EXPR _last "${_n} - 1")
    foreach(_i RANGE ${_last})
      string(JSON _include GET "${_json}" includes ${_i})
      string(APPEND _includes "#include \"${_include}\"\n")
    endforeach()
  endif()

  set(_body "using streetkitchen::UnlockTable;\n")
  if(_kitchen)
    string(APPEND _body "using K = ${_kitchen};\n")
  endif()

  string(JSON _n ERROR_VARIABLE _e LENGTH "${_json}" constants)
  if(NOT _e AND _n GREATER 0)
    math(EXPR _last "${_n} - 1")
    string(APPEND _body "\n")
    foreach(_i RANGE ${_last})
      _tarvello_record_note(_before "${_json}" "" constants ${_i} before)
      _tarvello_record_get(_name "${_json}" constants ${_i} name)
      _tarvello_record_get(_value "${_json}" constants ${_i} value)
      _tarvello_record_get(_note "${_json}" constants ${_i} note)
      _tarvello_record_need("${_name}" "${_json_file}: constant ${_i} has no \"name\"")
      _tarvello_record_need("${_value}" "${_json_file}: constant ${_name} has no \"value\"")
      if(_note)
        set(_note "  // ${_note}")
      endif()
      string(APPEND _body "${_before}inline constexpr int ${_name} = ${_value};${_note}\n")
    endforeach()
  endif()

  string(JSON _tables ERROR_VARIABLE _e LENGTH "${_json}" tables)
  if(_e OR _tables EQUAL 0)
    message(FATAL_ERROR "${_json_file}: no \"tables\"")
  endif()
  math(EXPR _last_table "${_tables} - 1")
  foreach(_t RANGE ${_last_table})
    _tarvello_record_get(_name "${_json}" tables ${_t} name)
    _tarvello_record_get(_kind "${_json}" tables ${_t} kind)
    _tarvello_record_need("${_name}" "${_json_file}: table ${_t} has no \"name\"")
    set(_where "${_json_file}: ${_name}")
    _tarvello_record_note(_note "${_json}" "" tables ${_t} note)
    string(APPEND _body "\n${_note}")
    if(_kind STREQUAL "unlock")
      _tarvello_record_unlock(_row "${_json}" "${_where}" tables ${_t} row)
      string(APPEND _body "inline constexpr streetkitchen::UnlockItem<> ${_name} = ${_row};\n")
      continue()
    endif()
    string(JSON _rows ERROR_VARIABLE _e LENGTH "${_json}" tables ${_t} rows)
    if(_e OR _rows EQUAL 0)
      message(FATAL_ERROR "${_where}: no \"rows\"")
    endif()
    math(EXPR _last_row "${_rows} - 1")
    set(_lines "")
    set(_copies OFF)
    foreach(_r RANGE ${_last_row})
      set(_at "${_where} row ${_r}")
      _tarvello_record_note(_row_note "${_json}" "    " tables ${_t} rows ${_r} note)
      if(_kind STREQUAL "unlocks")
        _tarvello_record_unlock(_row "${_json}" "${_at}" tables ${_t} rows ${_r})
        _tarvello_record_get(_copy "${_json}" tables ${_t} rows ${_r} copy)
        if(_copy)
          set(_copies ON)
        endif()
      elseif(_kind STREQUAL "layers")
        _tarvello_record_layer(_row "${_json}" "${_at}" tables ${_t} rows ${_r})
      elseif(_kind STREQUAL "stock")
        _tarvello_record_stock(_row "${_json}" "${_at}" tables ${_t} rows ${_r})
      else()
        message(FATAL_ERROR "${_where}: \"kind\" is unlocks, unlock, layers or stock, not '${_kind}'")
      endif()
      string(APPEND _lines "${_row_note}    ${_row},\n")
    endforeach()
    if(_kind STREQUAL "unlocks")
      if(_copies)
        set(_type "streetkitchen::UnlockItem<K>")
      else()
        set(_type "streetkitchen::UnlockItem<>")
      endif()
    elseif(_kind STREQUAL "layers")
      _tarvello_record_get(_pictures "${_json}" tables ${_t} pictureTable)
      if(_pictures)
        set(_type "streetkitchen::LayerPictures<K, ${_pictures}>")
      else()
        set(_type "streetkitchen::LayerPictures<K>")
      endif()
    else()
      _tarvello_record_get(_chunk "${_json}" tables ${_t} chunk)
      if(_chunk)
        set(_type "streetkitchen::CounterStock<K, ${_chunk}>")
      else()
        set(_type "streetkitchen::CounterStock<K>")
      endif()
    endif()
    string(APPEND _body "inline constexpr ${_type} ${_name}[] = {\n${_lines}};\n")
  endforeach()

  file(CONFIGURE OUTPUT "${out}" @ONLY CONTENT
"#pragma once
// Made by cmake/StreetRecordTable.cmake from ${_folder}/${_record}.json; edit the file, not this.
@_about@
@_includes@
namespace ${_ns} {

@_body@
}  // namespace ${_ns}
")
endfunction()

function(tarvello_street_record library record)
  set(_json_file "${CMAKE_CURRENT_SOURCE_DIR}/${record}.json")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_json_file}")
  file(RELATIVE_PATH _folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(_root "${PROJECT_BINARY_DIR}/generated")
  tarvello_write_street_record("${_json_file}" "${_folder}" "${_root}/${_folder}/${record}.h")
  target_include_directories(${library} PUBLIC "${_root}")
endfunction()
