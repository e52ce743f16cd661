// The dialog "设置混凝土类别": whether a concrete is mixed on site or bought ready-mixed. Only 确定 ends it.
#pragma once

#include "controls/title/plain_dialog.h"

class CSetHNTType final : public CPlainDialog {
public:
    CSetHNTType();

    // "商品混凝土", or empty for concrete that is mixed on site.
    const CString& GetConcreteType() const { return type_; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

    CString type_;
};
