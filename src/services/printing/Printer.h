#pragma once
// The character-grid printer: a caller addresses the page as lines and
// columns counted from 1, writes texts at positions and closes the
// document; the model decides where the text goes (a page through the
// report platform, or ESC/POS bytes to a receipt printer's queue).
//
// Each model class exists at most once: its object is a child of the
// application object named after its class. getInstance returns the
// existing one or makes it; a caller that deletes it gets a new one next
// time; a second direct creation raises "Violação de singleton".
//
// Calling order the callers keep: getPrinter, the settings, Abrir (Novapagina
// before each further copy), Imp/ImpF/ImpImg/ImpASCII, then gerarPDF, or
// SetPreview(true) and Fechar, or setup and Fechar, or Fechar. On an
// exception they call Abortar.

#include "services/printing/PrinterTipos.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>

namespace nx::db {
class Field;
}

class TPrinter : public QObject {
    Q_OBJECT
public:
    using TNewPage = std::function<void()>;
    using TBeforeNewPage = std::function<void()>;

    // The model object of the class T, when one exists.
    template <class T>
    static T *existente()
    {
        QObject *app = QCoreApplication::instance();
        return app ? app->findChild<T *>(QLatin1String(T::staticMetaObject.className()), Qt::FindDirectChildrenOnly)
                   : nullptr;
    }

    // The model object of the class T, made when missing.
    template <class T>
    static T *getInstance(bool pShowDialog)
    {
        if (T *atual = existente<T>())
            return atual;
        return new T(pShowDialog);
    }

    // ---- properties
    virtual void setTamanhoQteLinhas(int pValor) = 0;
    virtual int TamanhoQteLinhas() const = 0;
    virtual void setTamanhoQteColunas(int pValor) = 0;
    virtual int TamanhoQteColunas() const = 0;
    virtual void setNumerodeCopias(int pValor) = 0;
    virtual int NumerodeCopias() const = 0;
    virtual void setFonteTamanhoPadrao(TTamanhoFonte pValor) = 0;
    virtual TTamanhoFonte FonteTamanhoPadrao() const = 0;
    virtual void setImpressora(TPrinterModeloTipo pValor) = 0;
    virtual TPrinterModeloTipo Impressora() const = 0;
    virtual void setTamanhoQteLPP(TTamanhoQteLPP pValor) = 0;
    virtual void setTitulodoRelatorio(const QString &pValor) = 0;
    virtual void setAcentuacao(TAcentuacaoTipo pValor) = 0;
    virtual void setRemalina(bool pValor) = 0;
    virtual void setMargemEsquerda(int pValor) = 0;
    virtual void setMargemDireita(int pValor) = 0;
    virtual void setMargemTopo(int pValor) = 0;
    virtual void setMargemFundo(int pValor) = 0;
    // Shows the printer set-up; whether the user confirmed.
    virtual bool setup() = 0;
    virtual bool EstaAberto() const = 0;

    // ---- operations
    virtual void SetPrinterbyName(const QString &pString) = 0;
    virtual void Imp(int pLinha, int pColuna, const QString &pText) = 0;
    virtual void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) = 0;
    virtual void ImpImg(int pLinha, int pColuna, const nx::db::Field *pField, TGenericofonte pFonte) = 0;
    virtual void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte) = 0;
    virtual void ImpASCII(int pLinha, int pColuna, const QString &pText) = 0;
    virtual void Abrir() = 0;
    virtual void Fechar() = 0;
    virtual void Abortar() = 0;
    virtual void Novapagina() = 0;
    virtual void Testar() = 0;
    virtual void gerarTXT(const QString &pPathName) = 0;
    virtual void gerarPDF(const QString &pPathName) = 0;
    virtual void SetPreview(bool pPreview) = 0;

    TNewPage NewPage;
    TBeforeNewPage BeforeNewPage;
    bool ShowDialog() const { return FShowDialog; }

protected:
    // Raises TExceptionErroInterno "Violação de singleton" when the
    // application already holds an object of the class.
    TPrinter(const QMetaObject &pClasse, bool pShowDialog);

    virtual void Descarregar() = 0;

    void dispararNewPage();
    void dispararBeforeNewPage();

private:
    bool FShowDialog = false;
};

class T_PrinterFactory {
public:
    T_PrinterFactory() = delete;
    // nullptr for a value outside TPrinterModelo.
    static TPrinter *getPrinter(TPrinterModelo pPrinterModelo, bool pShowDialog);
};
