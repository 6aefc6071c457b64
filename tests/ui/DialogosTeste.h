#pragma once
// Helpers of the dialog tests: act on the next modal dialog once it runs,
// and a session, theme and base folder per test.

#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "platform/settings/Paths.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/dialogs/FamiliaVisual.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace teste {

// Runs pAcao on the next modal widget that is not pIgnorar, from the event
// loop of that dialog. Gives up after five seconds.
inline void NoProximoModal(std::function<void(QWidget *)> pAcao, QWidget *pIgnorar = nullptr)
{
    auto *timer = new QTimer;
    auto inicio = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, pAcao, pIgnorar, inicio] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m != pIgnorar && m->isVisible()) {
            timer->stop();
            timer->deleteLater();
            pAcao(m);
        } else if (++*inicio > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// A session with the given touch flags and theme family, a base folder of
// its own (the error log lands there) and no crash reporter.
class Sessao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        nx::Paths::SetBaseFolder(pasta.path());
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        Familia(TSysTheme_Padrao, false, false);
        TExcecaoAplicacao::SetCrashReporter({});
        TExcecaoAplicacao::SetFonteVersaoMaior([] { return 3u; });
        TExcecaoAplicacao::SetTerminando(false);
    }
    void TearDown() override
    {
        TFamiliaVisual::SetFonteCoresSistema({});
        TExcecaoAplicacao::SetCrashReporter({});
        TExcecaoAplicacao::SetFonteVersaoMaior({});
        nx::Paths::SetBaseFolder(QString());
        SetCodigoProdutoExecutavel(3001);
        DadosGerais->setSistemaTouchNew(false);
        DadosGerais->setSistemaTouch(false);
    }

    void Familia(TSysTheme pTema, bool pTouch, bool pTouchNew)
    {
        TFamiliaVisual::SetFonteCoresSistema([pTema] {
            TCoresSistema c;
            c.Tipo = pTema;
            return c;
        });
        DadosGerais->setSistemaTouch(pTouch);
        // The new touch interface exists only in the point-of-sale product.
        SetCodigoProdutoExecutavel(pTouchNew ? CodigosProdutoSistema[TpMdlSis_PDV] : 3001);
        DadosGerais->setSistemaTouchNew(pTouchNew);
    }

    QString Log() const
    {
        QFile f(nx::Paths::ErrorLogFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll());
    }
    QByteArray LogBytes() const
    {
        QFile f(nx::Paths::ErrorLogFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir pasta;
};

} // namespace teste
