-- The role of the program's work. The workstations' technical accounts
-- receive it from the database tool (nolvex-db conta); the schema updater
-- grants it, after every script, what the script created. Of the updater's
-- own tables the role only reads the applied versions.
CREATE ROLE NOLVEX_APLICACAO;

GRANT SELECT ON SYS_VERSAO_SCHEMA TO ROLE NOLVEX_APLICACAO;
