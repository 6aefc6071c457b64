#pragma once
// The default period of the filter screens, as the configuration tree of
// the calling thread sets it.

class QLineEdit;

class TPF_DatePesquisa {
public:
    // TPF_Date::GetPesquisaPadrao with the configured period
    // (PesquisaDataPadrao of the general defaults).
    static void GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal);
};
