#pragma once
// Typed column readers that turn a missing or unreadable column into a
// default value, so a database of an older schema still loads.

#include "config/SysCfgBanco.h"
#include "config/SysCfgCampos.h"

#include <QObject>

#include <functional>

namespace nx {
class Exception;
}

// Called with each exception a reader catches (sender, exception).
using TExceptionEvent = std::function<void(QObject *pSender, const nx::Exception &pErro)>;

class TSysCfgLoaderDefault {
public:
    explicit TSysCfgLoaderDefault(ISysCfgBanco &pBanco) : FBanco(pBanco) {}
    virtual ~TSysCfgLoaderDefault() = default;

    TExceptionEvent OnError() const { return FOnError; }
    void setOnError(TExceptionEvent pEvento) { FOnError = std::move(pEvento); }

    ISysCfgBanco &Banco() const { return FBanco; }

    // True for exactly "S".
    bool CampoBoolean(const TCfgDataSet &pDataSet, const QString &pColuna, bool pPadrao) const;
    int CampoInteger(const TCfgDataSet &pDataSet, const QString &pColuna) const;
    double CampoFloat(const TCfgDataSet &pDataSet, const QString &pColuna) const;
    QString CampoString(const TCfgDataSet &pDataSet, const QString &pColuna, const QString &pPadrao = {}) const;

    // The value of one table entry, through its reader.
    template <class N>
    QVariant LerCampo(const TCfgDataSet &pDataSet, const TCampoCfg<N> &pCampo) const
    {
        return Ler(pDataSet, pCampo.Coluna, pCampo.Leitor, pCampo.Padrao);
    }
    // Fills a node from a table.
    template <class N>
    void Preencher(N &pNo, const TCfgDataSet &pDataSet, const TTabelaCfg<N> &pTabela) const
    {
        for (const TCampoCfg<N> &campo : pTabela)
            campo.Gravar(pNo, LerCampo(pDataSet, campo));
    }

    // Inside a catch block: raises the exception in flight again with the
    // prefix in front of its message.
    [[noreturn]] static void RelancarComPrefixo(const QString &pPrefixo);

    // A direct read: a missing column raises; null stays null.
    static QVariant CampoDireto(const TCfgDataSet &pDataSet, const QString &pColuna);

protected:
    QVariant Ler(const TCfgDataSet &pDataSet, const QString &pColuna, TLeitorCfg pLeitor,
                 const QVariant &pPadrao) const;

private:
    template <class T, class F>
    T tolerante(F pLer, T pPadrao) const;

    ISysCfgBanco &FBanco;
    TExceptionEvent FOnError;
};
