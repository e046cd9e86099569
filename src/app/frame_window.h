#pragma once
#include "app/record_bar.h"
#include "ui/mdi_form.h"

// The MDI frame that hosts the patient window.
class MDIForm1 : public ui::MdiForm, public RecordBar {
public:
  MDIForm1() : MdiForm(QStringLiteral("MDIForm1")) {}

  ui::Ref<ui::PictureBox> Picture1{"Picture1"};
  ui::Ref<ui::PictureBox> PictureButtom{"PictureButtom"};

  void MDIForm_Activate() override;

  // The frame opens maximized; restored, it has its design size where the
  // screen holds it.
  void show() override;

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;
  void buildMenus() override;
};
