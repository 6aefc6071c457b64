#pragma once
// The base of the printer models that stand on our text-mode page printer:
// it owns the component and answers the operations both models answer the
// same way.

#include "services/printing/ImpressoraTexto.h"
#include "services/printing/Printer.h"

#include <memory>

class TPrinterTexto : public TPrinter {
    Q_OBJECT
public:
    ~TPrinterTexto() override;

    int TamanhoQteLinhas() const override { return FPrinter->Config.Linhas; }
    int TamanhoQteColunas() const override { return FPrinter->Config.Colunas; }
    void setNumerodeCopias(int pValor) override { FPrinter->Config.Copias = pValor; }
    int NumerodeCopias() const override { return FPrinter->Config.Copias; }
    void setTitulodoRelatorio(const QString &pValor) override { FPrinter->Config.Titulo = pValor; }
    bool EstaAberto() const override { return FPrinter->EstaAberto(); }
    void ImpImg(int, int, const nx::db::Field *, TGenericofonte) override {}
    void Testar() override {}

    TImpressoraTexto &Componente() { return *FPrinter; }

protected:
    TPrinterTexto(const QMetaObject &pClasse, bool pShowDialog);

    std::unique_ptr<TImpressoraTexto> FPrinter;
};
