#include "lookup/registry/LayoutRegistro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QHBoxLayout *BotoesGravarCancelar(QWidget *pPai, QPushButton *&pGravar, QPushButton *&pCancelar,
                                  const QString &pGravarTexto, const QString &pCancelarTexto)
{
    auto *linha = new QHBoxLayout;
    pGravar = new QPushButton(pGravarTexto, pPai);
    pGravar->setObjectName(QStringLiteral("Btn_Gravar"));
    pCancelar = new QPushButton(pCancelarTexto, pPai);
    pCancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    linha->addStretch();
    linha->addWidget(pGravar);
    linha->addWidget(pCancelar);
    return linha;
}

TMolduraTouch MolduraTouch(QWidget *pForm, const QString &pTitulo, const QString &pSubtitulo,
                           const QString &pTituloCampo)
{
    TMolduraTouch m;
    auto *raiz = new QVBoxLayout(pForm);
    m.Pai = new QWidget(pForm);
    m.Pai->setObjectName(QStringLiteral("ScaledLayout1"));
    raiz->addWidget(m.Pai);
    m.Coluna = new QVBoxLayout(m.Pai);
    auto *titulo = new QLabel(pTitulo, m.Pai);
    titulo->setObjectName(QStringLiteral("TxtVw_Titulo"));
    m.Coluna->addWidget(titulo);
    m.Coluna->addWidget(new QLabel(pSubtitulo, m.Pai));
    m.Conteudo = new QWidget(m.Pai);
    auto *linha = new QHBoxLayout(m.Conteudo);
    m.Cartao = new QWidget(m.Conteudo);
    linha->addWidget(m.Cartao, 1);
    m.Coluna->addWidget(m.Conteudo, 1);
    m.Editor = new QVBoxLayout(m.Cartao);
    m.Editor->addWidget(new QLabel(pTituloCampo, m.Cartao));
    return m;
}
