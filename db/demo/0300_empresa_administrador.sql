-- The demo company and its administrator, so that a newcomer logs in at
-- once. The administrator has no password here: the database tool gives
-- it a random one when it creates the demo database and writes it to the
-- installation settings file (section [DEMO]). The module registry is
-- filled by the same step.

INSERT INTO UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) VALUES (1, 'SP', 3550308, 'São Paulo');

INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, INSCRICAO_RG, E_MAIL, CHK_EMPRESA, CHK_VAREJO)
VALUES (1, 'Nolvex Demonstração Ltda', 'Nolvex Demonstração', '11222333000181', 'ISENTO',
        'demo@exemplo.com.br', 'S', 'S');
INSERT INTO CADASTRO_FISCAL (FK_CADASTRO, CRT) VALUES (1, 3);
INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, BAIRRO, CEP, UF,
                               FK_UF_MUNICIPIO_IBGE)
VALUES (1, 1, 0, 'Avenida Paulista', '1000', 'Bela Vista', '01310100', 'SP', 1);
INSERT INTO PARAMETROS_IMPRESSO (FK_EMPRESA) VALUES (1);
UPDATE PARAMETROS SET FK_EMPRESA = 1 WHERE ID = 1;

INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FK_EMPRESA, CHK_FUNCIONARIO, CHK_VENDEDOR)
VALUES (2, 'Administrador do Sistema', 'Administrador', 1, 'S', 'S');

ALTER SEQUENCE GEN_CADASTRO RESTART WITH 2;
ALTER SEQUENCE GEN_CADASTRO_ENDERECO RESTART WITH 1;

INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO, FK_EMPRESA, NEW_TIPO_SENHA)
VALUES (1, 'ADMIN', 1, 0, 2, 1, 1);
ALTER SEQUENCE GEN_SYS_USUARIO RESTART WITH 1;
