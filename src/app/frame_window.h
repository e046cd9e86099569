#pragma once
#include "app/record_bar.h"
#include "ui/mdi_form.h"

#include <QPointF>

// The MDI frame that hosts the patient window.
class MDIForm1 : public ui::MdiForm, public RecordBar {
public:
  MDIForm1() : MdiForm(QStringLiteral("MDIForm1")) {}

  ui::Ref<ui::PictureBox> Picture1{"Picture1"};
  ui::Ref<ui::PictureBox> PictureButtom{"PictureButtom"};

  void MDIForm_Load() override;
  void MDIForm_Activate() override;
  void CommandMoveFirst_Click();
  void CommandMoveLast_Click();
  void CommandMoveNext_Click();
  void CommandMovePrevious_Click();

  // The frame opens maximized; restored, it has its design size where the
  // screen holds it.
  void show() override;

  // The wide path: the patient window is a normal window at its design size
  // in the frame, rather than maximized in it. The screen must be wider than
  // 12000 twips, and the frame's client area, maximized, tall enough for the
  // window.
  bool patientAtDesignSize() const;

  // Where the patient window goes on the wide path in a client area of the
  // given size (twips): centred above the bottom bar, but never with its
  // title bar above or left of the area, out of sight.
  QPointF patientPlace(double areaWidth, double areaHeight) const;
  QPointF patientPlace() const { return patientPlace(scaleWidth(), scaleHeight()); }

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
  void buildMenus() override;
};
