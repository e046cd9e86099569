#pragma once
#include "ui/form.h"

// The record navigation bar that the frame and the patient window both carry,
// with the same names, places, pictures and captions.
struct RecordBar {
  // Both bars show the caption of the record on show.
  RecordBar();
  ~RecordBar();
  RecordBar(const RecordBar &) = delete;
  RecordBar &operator=(const RecordBar &) = delete;

  ui::Ref<ui::Label> LabelProgram{"LabelProgram"};
  ui::Ref<ui::CommandButton> CommandMoveFirst{"CommandMoveFirst"};
  ui::Ref<ui::CommandButton> CommandMovePrevious{"CommandMovePrevious"};
  ui::Ref<ui::Label> LabelRecords{"LabelRecords"};
  ui::Ref<ui::CommandButton> CommandMoveNext{"CommandMoveNext"};
  ui::Ref<ui::CommandButton> CommandMoveLast{"CommandMoveLast"};
  ui::Ref<ui::Label> LabelAge{"LabelAge"};

  // Creates the seven controls inside `bar`.
  void designRecordBar(ui::Form &form, ui::Container *bar);
  // Each button moves through the records; the frame and the patient
  // window bind theirs by this one function.
  void bindRecordBar();
  void CommandMoveFirst_Click();
  void CommandMoveLast_Click();
  void CommandMoveNext_Click();
  void CommandMovePrevious_Click();
  // Shows or hides the buttons and the two record labels (not LabelProgram).
  void setNavigationVisible(bool visible);
};
